#pragma once

#include <QString>

#include <source_location>
#include <stdexcept>

// The one error type of the module: a Portuguese text for the person, the technical detail for
// the log, and the place in the code where it was raised.
class SicomError : public std::runtime_error
{
public:
    explicit SicomError(const QString &message, const QString &detail = {},
                        std::source_location where = std::source_location::current());

    // Text shown to the person (Portuguese).
    const QString &message() const { return m_message; }
    // Technical detail for the log: driver text, file name, SQL state. Never a password.
    const QString &detail() const { return m_detail; }
    // "file:line" of the throw.
    QString where() const;

private:
    QString m_message;
    QString m_detail;
    std::source_location m_where;
};
