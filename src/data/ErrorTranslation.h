#pragma once

#include "data/Interaction.h"

#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

// Turns technical error messages into the Portuguese message boxes people see. Two translators:
// `appException` for every error that no window handled (the application-wide handler) and
// `Tratar_Erro` for the register windows when saving a record fails. Both recognise fixed
// fragments of the database's or the library's message; the first matching rule wins.
// Everything here is pure: the caller shows the boxes and carries out the actions.
namespace ErrorTranslation {

// Which rules read an error.
enum class Source {
    FirebirdClient,  // a Firebird client error known by its status code (335544xxx)
    DataAccess,      // an error of the query and dataset layer, known by its message
    Conversion,      // a text that is not a valid date or number
    AccessViolation, // an invalid memory access: nothing is shown
    Other,           // any other failure
};

struct Error
{
    Source source = Source::Other;
    // The technical message the rules read and quote (the driver's text for a database error).
    QString message;
    // Firebird status code (Source::FirebirdClient).
    int code = 0;
    // The error's own Portuguese text, shown where no rule knows the message; empty: `message`.
    QString personText;
};

// What the caller does after showing the box.
enum class Action {
    None,
    Reconnect, // close the main connection and open it again
    Quit,      // end the program
};

struct Report
{
    QString title;
    QString text;
    Interaction::MessageKind kind = Interaction::MessageKind::Information;
    Action action = Action::None;
};

// Rules of the application-wide handler; no value when nothing is shown.
std::optional<Report> appException(const Error &error);

// The table of Firebird status codes; no value for a code the table does not know.
std::optional<Report> firebirdCode(int code, const QString &message);

// Status code of the table's error that a Firebird text reports first (the driver gives the
// text of the status vector, not its codes); 0 when the text names none of them.
int firebirdCodeFromText(const QString &text);

// The error behind a caught exception, classified for `appException`. A database error of
// the query layer is read by its driver text: a network failure ("Unable to complete ...") goes
// to the data-access rules (which reconnect), a Firebird error of the code table to that table,
// a missing table or column to the structure messages, anything else to the data-access rules.
Error fromException(const std::exception_ptr &error);

// Technical text of a caught exception for the log (message, detail, place).
QString logText(const std::exception_ptr &error);

// The maintenance lock of the database (CADCLI.BLOQBANCO, BLOQNOME, BLOQMSG).
struct DatabaseBlock
{
    bool blocked = false; // BLOQBANCO = "S"
    QString user;
    QString message;
};
// Reads the lock on a separate connection; no value when that fails.
using BlockLookup = std::function<std::optional<DatabaseBlock>()>;

// Boxes of `Tratar_Erro` for a failed save, in the order they are shown. The lookup is called
// only for a message about a blocked database. A report with Action::Quit ends the list.
QList<Report> Tratar_Erro(const QString &msg, const BlockLookup &lookup);

// The part of msg from position i (0-based) up to and including the next double quote,
// preceded by a line break: the constraint name of a database message.
QString Tratar_Erro_RETORNA(qsizetype i, const QString &msg);

// Line breaks of a message as the message boxes want them ("\r" and "\r\n" become "\n").
QString displayText(const QString &text);

} // namespace ErrorTranslation
