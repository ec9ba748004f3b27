#pragma once
// How an error that escapes an event handler reaches the user: one message
// box with the error icon and an OK button, modal for the whole program and
// titled with the application's title.

#include <exception>
#include <optional>

#include <QString>

// The title the program shows in its message boxes: the executable's name
// after the last path separator, cut at its first full stop, every character
// after the first in lower case ("C:\\TOOLS\\CALC.V2.EXE" gives "Calc").
QString ApplicationTitleFromPath(const QString &executablePath);

// ApplicationTitleFromPath of the running executable.
QString ApplicationTitle();

// The message with a full stop appended when it is not empty and its last
// character's code is above that of the full stop (46).
QString WithFullStop(const QString &message);

// The text shown for an error: the message of a calc::Exception (with the
// full-stop rule), an empty text for any other error, and nothing at all for
// calc::EAbort, which is silent.
std::optional<QString> DisplayedErrorText(std::exception_ptr error);

// Shows the error in an application-modal message box and returns when the
// user has closed it. Releases any mouse grab first.
void ShowError(std::exception_ptr error) noexcept;
