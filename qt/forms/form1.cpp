#include "form1.hpp"

#include "app_icon.hpp"
#include "app_info.hpp"
#include "frm_about.hpp"
#include "number_field_validator.hpp"

#include <QCheckBox>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace velmuran {
namespace {

// Focus that goes to a menu, a popup or another window and comes back is not entering or
// leaving a field: the user's place in the window has not moved.
bool movesWithinWindow(Qt::FocusReason reason)
{
    return reason != Qt::PopupFocusReason && reason != Qt::MenuBarFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// The character a key press would put into a field. Shortcuts (copy, cut, paste, undo) and keys
// that only move or edit (arrows, Delete, Home, End, Tab) are not characters and pass untouched;
// Enter is one, so that it can be refused like any other.
std::optional<char16_t> typedCharacter(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return std::nullopt;
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return char16_t{13};
    if (event.key() == Qt::Key_Backspace)
        return char16_t{8};
    const QString text = event.text();
    if (text.isEmpty() || !text.front().isPrint())
        return std::nullopt;
    return text.front().unicode();
}

int checkStateCode(Qt::CheckState state)
{
    switch (state) {
    case Qt::Unchecked:
        return Unchecked;
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Greyed;
    }
    return Unchecked;
}

} // namespace

Form1::Form1(HostServices services, QWidget* parent)
    : QMainWindow(parent)
    , services_(std::move(services))
{
    setWindowTitle(QString::fromUtf16(AppTitle));
    setWindowIcon(AppIcon());
    // Sizable, with a minimize box but no maximize box: the controls have fixed places.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    controls_ = BuildControls(client, Controls);
    menu_ = BuildMenus(menuBar(), Menus);

    for (int i = 0; i < 2; ++i)
        Option1[i] = controls_.get<QRadioButton>(QStringLiteral("Option1(%1)").arg(i));
    for (int i = 0; i < DrinkCount; ++i) {
        Check1[i] = controls_.get<QCheckBox>(QStringLiteral("Check1(%1)").arg(i));
        Text2[i] = controls_.get<QLineEdit>(QStringLiteral("Text2(%1)").arg(i));
    }
    Text1 = controls_.get<QLineEdit>(QStringLiteral("Text1"));
    Text3 = controls_.get<QLineEdit>(QStringLiteral("Text3"));
    Text4 = controls_.get<QLineEdit>(QStringLiteral("Text4"));
    applyFieldRules();

    const QRect clientPixels = TwipsToPixels(QRect(QPoint(), ClientTwips));
    resize(clientPixels.width(), clientPixels.height() + menuBar()->sizeHint().height());

    Form_Load();
    wire();

    // The first control in tab order takes the focus, and an option button that takes the
    // focus is the chosen one: "männlich", matching the factor Form_Load set.
    Option1[0]->setFocus(Qt::OtherFocusReason);
    Option1[0]->setChecked(true);
    centreOnScreen();
}

void Form1::applyFieldRules()
{
    auto* validator = new NumberFieldValidator(this);
    const auto apply = [validator](QLineEdit* edit, FieldKind kind) {
        const FieldRule& rule = RuleFor(kind);
        edit->setText(QStringView(rule.startText).toString());
        edit->setMaxLength(rule.maxLength);
        edit->setAlignment(Qt::AlignCenter);
        edit->setValidator(validator);
        if (!rule.tooltip.empty())
            edit->setToolTip(QStringView(rule.tooltip).toString());
    };
    apply(Text1, FieldKind::Weight);
    for (QLineEdit* edit : Text2)
        apply(edit, FieldKind::PresetVolume);
    apply(Text3, FieldKind::OwnStrength);
    apply(Text4, FieldKind::OwnVolume);
}

void Form1::centreOnScreen()
{
    if (const QScreen* screen = this->screen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
}

// Every signal and event of the window is connected here.
void Form1::wire()
{
    connect(menu_.value(QStringLiteral("mn_berechnen")), &QAction::triggered, this, &Form1::mn_berechnen_Click);
    connect(menu_.value(QStringLiteral("mn_ende")), &QAction::triggered, this, &Form1::mn_ende_Click);
    connect(menu_.value(QStringLiteral("mn_info")), &QAction::triggered, this, &Form1::mn_info_Click);
    // "Hilfe zum Programm" has no help to show and stays unconnected.

    for (int i = 0; i < 2; ++i) {
        connect(Option1[i], &QRadioButton::toggled, this, [this, i](bool checked) {
            if (checked)
                Option1_Click(i);
        });
    }

    fields_ = {
        {Text1, [this] { Text1_GotFocus(); }, [this](char16_t& k) { Text1_KeyPress(k); }, [this] { Text1_LostFocus(); }},
        {Text3, [this] { Text3_GotFocus(); }, [this](char16_t& k) { Text3_KeyPress(k); }, [this] { Text3_LostFocus(); }},
        {Text4, [this] { Text4_GotFocus(); }, [this](char16_t& k) { Text4_KeyPress(k); }, [this] { Text4_LostFocus(); }},
    };
    for (int i = 0; i < DrinkCount; ++i) {
        fields_.push_back({Text2[i], [this, i] { Text2_GotFocus(i); },
                           [this, i](char16_t& k) { Text2_KeyPress(i, k); }, [this, i] { Text2_LostFocus(i); }});
    }
    for (const Field& field : fields_)
        field.edit->installEventFilter(this);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    const auto field = std::find_if(fields_.begin(), fields_.end(), [watched](const Field& f) { return f.edit == watched; });
    if (field == fields_.end())
        return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (movesWithinWindow(reason)) {
            field->gotFocus();
            // The click that brought the focus places the cursor after this; select again once it has.
            if (reason == Qt::MouseFocusReason)
                QTimer::singleShot(0, field->edit, [edit = field->edit] { selectWholeText(edit); });
        }
        break;
    }
    case QEvent::FocusOut:
        if (movesWithinWindow(static_cast<QFocusEvent*>(event)->reason()))
            field->lostFocus();
        break;
    case QEvent::KeyPress:
        if (const auto typed = typedCharacter(*static_cast<QKeyEvent*>(event))) {
            char16_t keyAscii = *typed;
            field->keyPress(keyAscii);
            if (keyAscii == 0)
                return true; // cancelled: nothing is inserted and nothing else sees the key
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::Form_Load()
{
    geschlecht = 0.7F;
}

void Form1::Option1_Click(int Index)
{
    if (Index == 0)
        geschlecht = 0.7F;
    else if (Index == 1)
        geschlecht = 0.66F;
}

EstimateInput Form1::gatherInput() const
{
    EstimateInput input;
    input.weightText = Text1->text().toStdU16String();
    for (int i = 0; i < DrinkCount; ++i) {
        input.checkStates[i] = checkStateCode(Check1[i]->checkState());
        input.volumeTexts[i] = Text2[i]->text().toStdU16String();
    }
    input.ownStrengthText = Text3->text().toStdU16String();
    input.ownVolumeText = Text4->text().toStdU16String();
    input.geschlecht = geschlecht;
    return input;
}

void Form1::mn_berechnen_Click()
{
    const EstimateResult result = ComputeEstimate(gatherInput(), QLocale::system().decimalPoint().toStdU16String());
    if (result.koerperwasser)
        Koerperwasser = *result.koerperwasser;
    services_.showMessage(this, QString::fromStdU16String(result.message));
}

void Form1::mn_ende_Click()
{
    services_.endProgram();
}

void Form1::mn_info_Click()
{
    // Built for each showing and gone when closed, so nothing of it outlives one look.
    frmAbout dialog(services_, this);
    dialog.exec();
}

void Form1::selectWholeText(QLineEdit* edit)
{
    edit->selectAll();
}

void Form1::refillIfEmpty(QLineEdit* edit, FieldKind kind)
{
    const QString after = QString::fromStdU16String(TextAfterLeaving(kind, edit->text().toStdU16String()));
    if (after != edit->text())
        edit->setText(after);
}

void Form1::Text1_GotFocus() { selectWholeText(Text1); }
void Form1::Text1_KeyPress(char16_t& KeyAscii) { KeyAscii = FilterKeyPress(KeyAscii); }
void Form1::Text1_LostFocus() { refillIfEmpty(Text1, FieldKind::Weight); }

void Form1::Text2_GotFocus(int Index) { selectWholeText(Text2[Index]); }
void Form1::Text2_KeyPress(int /*Index*/, char16_t& KeyAscii) { KeyAscii = FilterKeyPress(KeyAscii); }
void Form1::Text2_LostFocus(int Index) { refillIfEmpty(Text2[Index], FieldKind::PresetVolume); }

void Form1::Text3_GotFocus() { selectWholeText(Text3); }
void Form1::Text3_KeyPress(char16_t& KeyAscii) { KeyAscii = FilterKeyPress(KeyAscii); }
void Form1::Text3_LostFocus() { refillIfEmpty(Text3, FieldKind::OwnStrength); }

void Form1::Text4_GotFocus() { selectWholeText(Text4); }
void Form1::Text4_KeyPress(char16_t& KeyAscii) { KeyAscii = FilterKeyPress(KeyAscii); }
void Form1::Text4_LostFocus() { refillIfEmpty(Text4, FieldKind::OwnVolume); }

} // namespace velmuran
