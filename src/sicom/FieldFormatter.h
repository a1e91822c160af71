#pragma once

#include <QString>

// The field formatter of the SICOM files: one field value to its fixed-width text.
//
// Type codes (W = width):
//   "S"            text, left-aligned, padded with blanks / cut to exactly W; CR LF pairs removed
//                  first; leading blanks kept.
//   "N"            digits right-aligned, zero-padded on the left to W; "." and "," removed;
//                  blanks around the value ignored; never cut. Empty: W zeros.
//   "V"            money, two decimals, decimal comma, zero-padded on the left to W, a negative
//                  amount with "-" in the first position ("-0000,01"); never cut. The value is
//                  read exactly, rounded to 4 decimals (ties to even) and written with 2
//                  (a half away from zero). Empty or blank: W-4 zeros + "0,00".
//                  A negative amount whose digits already fill W keeps its sign in front and
//                  comes out one character longer: the amount is never altered to fit.
//                  The sign is that of the four-decimal amount, so -0,001 gives "-000,00".
//   "D"            date DD/MM/YYYY; empty or blank value: empty text.
//   "DSBarra"      date DDMMYYYY; empty or blank value: 8 blanks.
//   "CPFSemPontos" document number without ".", "-", "/", ",", zero-padded on the left to W;
//                  blanks around the value ignored; never cut. Empty: W zeros.
//   any other      the value without CR LF pairs, cut to W, no padding.
// Dates are read as DD/MM/YYYY (one-digit day and month accepted; a time after the date, as a
// timestamp column gives it, is ignored). Amounts are read in the database form ("1234.5600")
// or the Brazilian form ("1.234,56").
// A "V" value that is not a number, or a "D"/"DSBarra" value that is not a date, throws
// SicomError with a Portuguese message naming the value.
QString Ret(const QString &tipo, const QString &Valor, int Tamanho);
// The same for a whole number ("N" of a sequence or a code held as a number).
QString Ret(const QString &tipo, qint64 Valor, int Tamanho);
