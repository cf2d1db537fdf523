#include "qt/windows/form1_window.hpp"

#include "qt/windows/control_events.hpp"
#include "qt/windows/field_text_validator.hpp"
#include "core/ui/form1_design.hpp"
#include "qt/windows/frm_about_dialog.hpp"
#include "qt/windows/renderer.hpp"

#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include <string>

namespace velmuran::qt {

Form1Window::Form1Window(HostServices services, QWidget* parent)
    : QMainWindow(parent)
    , services_(std::move(services))
{
    const WindowDesign& window = form1::Window;
    RenderFrame(window, this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    controls_ = RenderControls(window, client);
    RenderMenus(window, menuBar(), controls_);
    requireNamedControls();

    const QSize clientSize = ClientSize(window);
    resize(clientSize.width(), clientSize.height() + menuBar()->sizeHint().height());

    logic_.Load();
    wire();
    FocusFirstControl(window, controls_);
    centreOnScreen();
}

// The controls are destroyed after this part of the window, with QWidget, and what they report on
// the way (focus moving on, text checked) must not reach the logic, which is gone by then.
Form1Window::~Form1Window()
{
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        control->removeEventFilter(this);
        QObject::disconnect(control, nullptr, this, nullptr);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setValidator(nullptr);
    }
}

// The logic speaks of these controls by name; each must be drawn, and of the kind it is used as.
void Form1Window::requireNamedControls() const
{
    for (const auto name : form1::Option1)
        controls_.Require<QRadioButton>(name);
    for (const auto name : form1::Check1)
        controls_.Require<QCheckBox>(name);
    for (const auto name : form1::Text2)
        controls_.Require<QLineEdit>(name);
    for (const auto name : {form1::Text1, form1::Text3, form1::Text4})
        controls_.Require<QLineEdit>(name);
    for (const auto name : {form1::mn_berechnen, form1::mn_ende, form1::mn_info})
        controls_.Require<QAction>(name);
}

// Every event of the window reaches the logic from here: clicks by signal, focus moves and typed
// characters through the event filter, text arriving otherwise through each field's validator.
void Form1Window::wire()
{
    ForwardClicks(form1::Window, controls_, this, [this](std::string_view control) { logic_.Click(control); });
    for (const ControlDesign& row : form1::Window.controls) {
        QWidget* control = controls_.Get(row.name);
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
        if (row.kind == ControlKind::Text) {
            const std::string_view name = row.name;
            controls_.Get<QLineEdit>(name)->setValidator(new FieldTextValidator(
                [this, name](const QString& text) { return logic_.AcceptsText(name, text.toStdU16String()); }, control));
        }
    }
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);

    const std::string name = watched->objectName().toStdString();
    if (type == QEvent::KeyPress) {
        if (const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event))) {
            if (logic_.KeyPress(name, *typed) == 0)
                return true; // cancelled: nothing is inserted and nothing else sees the key
        }
        return QMainWindow::eventFilter(watched, event);
    }

    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (!MovesWithinWindow(reason))
        return QMainWindow::eventFilter(watched, event);
    if (type == QEvent::FocusOut)
        logic_.LostFocus(name);
    else if (reason == Qt::MouseFocusReason)
        // The click that brings the focus places the cursor after this event; the control is
        // entered once the click is through, so that what entering does is not undone.
        QTimer::singleShot(0, watched, [this, name] { logic_.GotFocus(name); });
    else
        logic_.GotFocus(name);
    return QMainWindow::eventFilter(watched, event);
}

// The window is centred with its frame, whose size the window system tells only once it has
// framed the window: until then it is placed again when shown or moved by the window manager.
// Once the user can act on it, it is theirs to move, frame or no frame.
bool Form1Window::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::WindowActivate)
        framePlaced_ = true;
    else if (!framePlaced_ && (event->type() == QEvent::Show || event->type() == QEvent::Move))
        centreOnScreen();
    return handled;
}

void Form1Window::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QRect frame = frameGeometry();
    framePlaced_ = frame != geometry();
    frame.moveCenter(screen->availableGeometry().center());
    if (frame.topLeft() != pos())
        move(frame.topLeft()); // a window's position is that of its frame
}

std::u16string Form1Window::Text(std::string_view field) const
{
    return controls_.Get<QLineEdit>(field)->text().toStdU16String();
}

void Form1Window::SetText(std::string_view field, std::u16string_view text)
{
    controls_.Get<QLineEdit>(field)->setText(QtText(text));
}

void Form1Window::SelectAll(std::string_view field)
{
    controls_.Get<QLineEdit>(field)->selectAll();
}

int Form1Window::CheckState(std::string_view check) const
{
    switch (controls_.Get<QCheckBox>(check)->checkState()) {
    case Qt::Unchecked:
        return Unchecked;
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Greyed;
    }
    return Unchecked;
}

std::u16string Form1Window::DecimalSeparator() const
{
    return QLocale::system().decimalPoint().toStdU16String();
}

void Form1Window::ShowMessage(std::u16string_view prompt)
{
    services_.showMessage(this, QtText(prompt));
}

void Form1Window::ShowInfo()
{
    // Built for each showing and gone when closed, so nothing of it outlives one look.
    FrmAboutDialog dialog(services_, this);
    dialog.exec();
}

void Form1Window::EndProgram()
{
    services_.endProgram();
}

} // namespace velmuran::qt
