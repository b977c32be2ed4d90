// A failing platform operation: a cell that holds no number, a file that cannot be written.
// It ends the action; the top-level guard shows the message in the error dialog.
#pragma once

#include <QString>
#include <stdexcept>

class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};
