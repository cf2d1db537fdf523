#pragma once

#include <string>
#include <string_view>

namespace velmuran {

// What the info dialog's logic asks of the window that shows it.
class FrmAboutView {
public:
    virtual ~FrmAboutView() = default;

    virtual void SetCaption(std::u16string_view caption) = 0;
    virtual void SetText(std::string_view control, std::u16string_view text) = 0;
    // Closes and discards the dialog; the modal call that showed it returns.
    virtual void Close() = 0;
    // Starts the system's information program, or shows the one message that it is not available.
    virtual void StartSystemInformation() = 0;
};

// The info dialog's behaviour, whatever draws it.
class FrmAbout {
public:
    explicit FrmAbout(FrmAboutView& view);

    // Each time the dialog is loaded, before it is shown.
    void Load();
    // A button was pressed (Enter and Esc press "OK").
    void Click(std::string_view control);

private:
    FrmAboutView& view_;
};

// "Version 1.0.4", from the program's version.
std::u16string VersionText();

} // namespace velmuran
