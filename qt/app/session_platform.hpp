#pragma once

namespace velmuran::qt {

// Sets QT_QPA_PLATFORM to what ChoosePlatform decides for this session, before the QApplication
// is made; returns whether it did. The user's own QT_QPA_PLATFORM is left as it is.
bool ChooseSessionPlatform();

// Takes back what ChooseSessionPlatform set, once Qt has read it, so that a program started from
// this one (the system information program) makes its own choice.
void ForgetSessionPlatform();

} // namespace velmuran::qt
