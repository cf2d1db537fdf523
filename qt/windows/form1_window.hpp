#pragma once

#include "core/ui/form1.hpp"
#include "qt/windows/services.hpp"
#include "qt/windows/window_controls.hpp"

#include <QMainWindow>

namespace velmuran::qt {

// The main window drawn with Qt: it shows the core's description of Form1 and hands every event
// to the core's Form1, which decides what happens.
class Form1Window : public QMainWindow, public Form1View {
    Q_OBJECT

public:
    explicit Form1Window(HostServices services = {}, QWidget* parent = nullptr);
    ~Form1Window() override;

    // Form1View
    [[nodiscard]] std::u16string Text(form1::Control field) const override;
    void SetText(form1::Control field, std::u16string_view text) override;
    void SelectAll(form1::Control field) override;
    [[nodiscard]] CheckState CheckStateOf(form1::Control check) const override;
    [[nodiscard]] std::u16string DecimalSeparator() const override;
    void ShowMessage(std::u16string_view prompt) override;
    void ShowInfo() override;
    void EndProgram() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void wire();
    void centreOnScreen();
    static bool placedByCompositor();

    HostServices services_;
    WindowControls controls_;
    Form1 logic_{*this};
    bool framePlaced_ = false;
};

} // namespace velmuran::qt
