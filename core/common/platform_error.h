// The error a failing platform operation raises (an unreadable grid cell, a file that cannot be
// written). The action that hit it ends, and its message is shown in the error dialog as is.
// Header-only and free of widget includes, so the computational core may raise it too.
#pragma once

#include <QString>
#include <stdexcept>

class PlatformError : public std::runtime_error
{
public:
    explicit PlatformError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {}

    QString message() const { return m_message; }

private:
    QString m_message;
};
