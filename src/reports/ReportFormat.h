#pragma once

#include <QString>

class Money;
class ReportDataSource;

// How a field is written on a report.
enum class FieldFormat {
    Text,     // the text, trailing blanks removed
    Integer,  // whole number, no grouping ("1234")
    Date,     // "dd/MM/yyyy"
    Time,     // "hh:mm:ss"
    DateTime, // "dd/MM/yyyy hh:mm:ss"
    Money,    // "#,0.00" the Brazilian way: "1.234,56", "-0,01", "0,00"
};

namespace ReportFormat {

// An amount as "#,0.00;-#,0.00" prints it in Brazil: dot thousands, comma decimals, two
// decimals rounded a half away from zero, minus sign in front ("-1.234,56").
QString money(const Money &value);

// A field of a row written in the given format; a null value gives an empty text (a null amount
// gives "0,00", as the amount columns print).
QString field(const ReportDataSource &data, int row, const QString &name, FieldFormat format);

} // namespace ReportFormat
