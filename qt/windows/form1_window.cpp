#include "qt/windows/form1_window.hpp"

#include "core/ui/form1_design.hpp"
#include "qt/windows/accessible_field.hpp"
#include "qt/windows/control_events.hpp"
#include "qt/windows/field_text_validator.hpp"
#include "qt/windows/frm_about_dialog.hpp"
#include "qt/windows/renderer.hpp"
#include "qt/windows/text.hpp"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace velmuran::qt {

using form1::Control;

namespace {

// Qt's menu bar takes its keyboard mode from Alt pressed alone and released with nothing between,
// as it watches the window's keys: the shortcut check of the press, then the release. It is
// handed those two as the window system sends them, and no key reaches a control.
void PressAndReleaseAlt(QWidget* window)
{
    QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// F10 in an open menu leaves the menus and the bar at once, as in other desktop programs: the
// way out that Esc takes, once from the menu and once more from the bar if the keyboard is there.
class F10LeavesTheMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* menu, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || key->modifiers() != Qt::NoModifier)
            return false;
        auto* bar = static_cast<QMenuBar*>(parent());
        pressEscape(menu);
        if (bar->hasFocus())
            pressEscape(bar);
        return true;
    }

private:
    static void pressEscape(QObject* target)
    {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &escape);
    }
};

} // namespace

Form1Window::Form1Window(HostServices services, QWidget* parent) : QMainWindow(parent), services_(std::move(services))
{
    const WindowDesign& window = form1::Window;
    RenderFrame(window, this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    controls_ = RenderControls(window, client);
    QuietenFieldSelections();
    RenderMenus(window, menuBar(), controls_);

    const QSize clientSize = ClientSize(window);
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());
    // A tiling Wayland compositor (sway) would stretch the window over the screen, the controls
    // in a corner; it leaves a window of fixed size floating at that size. The size is fixed until
    // the window is first active, and sizable from then on, as the design has it.
    if (placedByCompositor())
        setFixedSize(size());

    logic_.Load();
    ApplyFonts(window, controls_);
    wire();
    SetStartFocus(window, controls_);
    centreOnScreen();
}

// The controls are destroyed after this part of the window, with QWidget, and what they report on
// the way (focus moving on, text checked) must not reach the logic, which is gone by then.
Form1Window::~Form1Window()
{
    for (QWidget* control : controls_.Widgets()) {
        control->removeEventFilter(this);
        QObject::disconnect(control, nullptr, this, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setValidator(nullptr);
    }
}

// Every event of the window reaches the logic from here: clicks by signal, focus moves and typed
// characters through the event filter, every other change of a field's text through its validator.
void Form1Window::wire()
{
    const WindowDesign& window = form1::Window;
    ForwardClicks(
        window, controls_, this, [this](ControlIndex control) { logic_.Click(IdAt<Control>(control)); },
        [this](MenuIndex entry) { logic_.Click(IdAt<form1::Menu>(entry)); });
    for (const ControlDesign* row : FocusOrder(window))
        controls_.At(row->id)->installEventFilter(this);
    // F10 enters the menu bar as a press and release of Alt does: its first title the current one,
    // the arrow keys going from title to title, Down or Enter opening one, Esc leaving. Qt gives
    // F10 no key of its own.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this,
                     [this] { PressAndReleaseAlt(this); });
    auto* leaving = new F10LeavesTheMenus(menuBar());
    for (QAction* title : menuBar()->actions()) {
        if (QMenu* menu = title->menu())
            menu->installEventFilter(leaving);
    }
    for (const Control field : form1::Fields) {
        auto* edit = controls_.Get<QLineEdit>(field);
        edit->setValidator(
            new FieldTextValidator(edit, [this, field](std::u16string_view before, const ChangedText& change) {
                return logic_.Edit(field, before, {}, change);
            }));
    }
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto control = IdAt<Control>(controls_.IndexOfWidget(watched));

    if (type == QEvent::KeyPress) {
        if (const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event))) {
            if (!logic_.KeyPress(control, *typed))
                return true; // refused: nothing is inserted and nothing else sees the key
        }
        return QMainWindow::eventFilter(watched, event);
    }

    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const FocusPeer peer = PeerOf(reason);
    if (type == QEvent::FocusIn)
        FieldTakesFocus(static_cast<QWidget*>(watched));
    if (type == QEvent::FocusOut)
        logic_.LostFocus(control, peer);
    else if (reason == Qt::MouseFocusReason)
        // The click that brings the focus places the cursor after this event; the control is
        // entered once the click is through, so that what entering does is not undone.
        QTimer::singleShot(0, watched, [this, control, peer] { logic_.GotFocus(control, peer); });
    else
        logic_.GotFocus(control, peer);
    return QMainWindow::eventFilter(watched, event);
}

// The window is centred with its frame, whose size the window system tells only once it has
// framed the window: until then it is placed again when shown or moved by the window manager.
// Once the user can act on it, it is theirs to move, frame or no frame.
bool Form1Window::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate) {
        framePlaced_ = true;
        if (placedByCompositor() && minimumSize() == maximumSize()) {
            setMinimumSize(0, 0);
            setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    } else if (!framePlaced_ && (event->type() == QEvent::Show || event->type() == QEvent::Move)) {
        centreOnScreen();
    }
    return handled;
}

// A Wayland client cannot place its windows: move() changes nothing there, and the compositor
// decides (sway centres a floating window, mutter places it by its own rules).
bool Form1Window::placedByCompositor() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void Form1Window::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || placedByCompositor())
        return;
    QRect frame = frameGeometry();
    framePlaced_ = frame != geometry();
    frame.moveCenter(screen->availableGeometry().center());
    if (frame.topLeft() != pos())
        move(frame.topLeft()); // a window's position is that of its frame
}

std::u16string Form1Window::Text(Control field) const
{
    return controls_.Get<QLineEdit>(field)->text().toStdU16String();
}

void Form1Window::SetText(Control field, std::u16string_view text)
{
    controls_.Get<QLineEdit>(field)->setText(QtText(text));
}

void Form1Window::SelectAll(Control field) { controls_.Get<QLineEdit>(field)->selectAll(); }

CheckState Form1Window::CheckStateOf(Control check) const
{
    switch (controls_.Get<QCheckBox>(check)->checkState()) {
    case Qt::Unchecked:
        return CheckState::Unchecked;
    case Qt::Checked:
        return CheckState::Checked;
    case Qt::PartiallyChecked:
        return CheckState::Greyed;
    }
    return CheckState::Unchecked;
}

std::u16string Form1Window::DecimalSeparator() const { return QLocale::system().decimalPoint().toStdU16String(); }

void Form1Window::ShowMessage(std::u16string_view prompt) { services_.showMessage(this, QtText(prompt)); }

void Form1Window::ShowInfo()
{
    // Built for each showing and gone when closed, so nothing of it outlives one look.
    FrmAboutDialog dialog(services_, this);
    dialog.exec();
}

void Form1Window::EndProgram() { services_.endProgram(); }

} // namespace velmuran::qt
