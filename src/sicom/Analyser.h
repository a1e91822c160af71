#pragma once

#include "common/Money.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class RunContext;

// The pre-generation analyser (ANALISAR): before a monthly run writes any file, it looks for
// inconsistencies of the month's accounting data that the court's analysis system would reject
// (supplier documents, works, reinforcement commitments, contracts, payment orders, carried-over
// commitments, the daily cash reconciliation, units of measure, fund sources of the expense
// lines, an entity that never closed a month). Its fourteen sections run in a fixed order; each
// one that finds something adds a section to the report. The run stops when the report is not
// empty.
//
// It only reads, except the unit-of-measure section, which first gives the units without a court
// code the code their description or abbreviation maps to (codigoUnidadeMedida), in a
// transaction of its own. Database errors throw SicomError.
namespace Analyser {

// The generation window's options the analyser follows.
struct Options
{
    bool validarCnpjCpf = true;            // "Validar CNPJ/CPF dos Fornecedores": section 1
    bool validarFornecedorContrato = true; // "Validar Códigos dos Fornecedores no Contrato": 6
};

struct Section
{
    QString header;
    QStringList lines;
};

struct Report
{
    QList<Section> sections; // only the sections that found something, in their order

    bool found() const { return !sections.isEmpty(); }
    // The report as the window shows it: for each section a line with one blank, its header, a
    // line with one blank, its lines and a line with one blank (GeraErroINI).
    QStringList textLines() const;
    QString text() const; // textLines() joined by "\n", with a final "\n" when not empty
};

// The analysis of the month `mes` (1..12) of entity `entidade` for the database's fiscal year
// (CADCLI.MEXER).
Report ANALISAR(const QSqlDatabase &db, qint64 entidade, int mes, const Options &options = {});

// The hook of the run sequence: the analysis for the run's entity, month and options; when it
// found something, `show` gets the report (the window, the console) and true is returned.
bool runFor(RunContext &ctx, const std::function<void(const Report &)> &show);

// ---- Rules, public for the tests ------------------------------------------------------------

// The court's unit-of-measure code for a unit ("01" unidade ... "99" grupo), or an empty text
// when no rule matches. The description and the abbreviation are compared in lower case after
// trimming; the rules are tried in order, description before abbreviation within a rule, so
// that the abbreviation "m" gives "11" (metre) whatever the description.
QString codigoUnidadeMedida(const QString &descricao, const QString &sigla);

// Whether a latitude or longitude has the eight digits of the layout's GGMMSSSS: the digits of
// the text (every other character dropped) are counted, at most eight.
bool coordenadaValida(const QString &value);

// An amount as "##.##0.00;-###.##0.00" writes it in Brazilian style: "1.234,50", "-0,50".
QString valor(Money amount);

// A number with six digits, zero-padded ("123" -> "000123"); longer numbers stay whole.
QString seisDigitos(const QString &number);

} // namespace Analyser
