/*
 * Pairs two static tables, Controls and Menus, with the handlers that react to the user. Menu
 * actions are kept by name in menu_, while Option1, Check1 and Text1 to Text4 point straight at
 * single widgets. Each Field bundles one line edit with its focus, key and leave handlers, so code
 * can treat the numeric fields alike although Text2 is an array whose handlers take an Index.
 */
#pragma once

#include "control_table.hpp"
#include "estimate.hpp"
#include "field_rules.hpp"
#include "services.hpp"

#include <QMainWindow>

#include <array>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace velmuran {

// The main window: drinks, amounts, own drink, weight and gender, and the menu with
// "Berechnen" that shows the estimate.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(HostServices services = {}, QWidget* parent = nullptr);

    [[nodiscard]] float koerperwasser() const { return Koerperwasser; }

    static const QSize ClientTwips;
    // The row count is part of the type and is repeated at the definition. One row too many does
    // not compile, but one too few leaves an empty row at the end.
    static const std::array<ControlSpec, 21> Controls;
    static const std::array<MenuSpec, 7> Menus;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One of the eight numeric fields and the handlers that serve it.
    struct Field {
        QLineEdit* edit;
        std::function<void()> gotFocus;
        // Takes the character by reference, so whatever the handler writes into it is seen by the
        // caller.
        std::function<void(char16_t&)> keyPress;
        std::function<void()> lostFocus;
    };

    void wire();
    void applyFieldRules();
    void centreOnScreen();

    void Form_Load();
    void Option1_Click(int Index);
    void mn_berechnen_Click();
    void mn_ende_Click();
    void mn_info_Click();

    void Text1_GotFocus();
    void Text1_KeyPress(char16_t& KeyAscii);
    void Text1_LostFocus();
    void Text2_GotFocus(int Index);
    void Text2_KeyPress(int Index, char16_t& KeyAscii);
    void Text2_LostFocus(int Index);
    void Text3_GotFocus();
    void Text3_KeyPress(char16_t& KeyAscii);
    void Text3_LostFocus();
    void Text4_GotFocus();
    void Text4_KeyPress(char16_t& KeyAscii);
    void Text4_LostFocus();

    // What the handlers of every field share.
    static void selectWholeText(QLineEdit* edit);
    static void refillIfEmpty(QLineEdit* edit, FieldKind kind);

    [[nodiscard]] EstimateInput gatherInput() const;

    HostServices services_;
    ControlSet controls_;
    QHash<QString, QAction*> menu_;

    // Index 0 is "männlich" and 1 is "weiblich", as in the Option1 rows of Controls. The pointers
    // stay null until they are assigned.
    std::array<QRadioButton*, 2> Option1{};
    std::array<QCheckBox*, DrinkCount> Check1{};
    QLineEdit* Text1 = nullptr;
    std::array<QLineEdit*, DrinkCount> Text2{};
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    std::vector<Field> fields_;

    float geschlecht = 0;
    float Koerperwasser = 0;
};

} // namespace velmuran
