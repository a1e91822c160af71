#pragma once

#include <QList>
#include <QString>

// The fixed part of the demo municipality (Fátima do Sul, MS): its entities, the budget units,
// the programmes and actions of the multi-year plan with the expense lines each action is
// budgeted on, the revenue natures and which entity collects them for which fund source, and the
// names of every classification code used. The generator draws names, amounts and targets from
// the seed; the codes and their combinations come from here, chosen so that every one is valid
// in the court's reference tables (db/reference).
namespace DemoDataCatalog {

// Court municipality code of Fátima do Sul in MS_municipio_orgaos.xml.
inline constexpr int kMunicipalityCode = 34;
inline constexpr int kFiscalYear = 2015;
// A year in progress: the diary of every entity is closed up to the end of March, and the
// months before it were delivered to the court.
inline constexpr int kClosedMonths = 3;

struct Entity
{
    int code; // TABEMPRESA.EMPRESA
    QString name;
    int organ;           // court organ code (CODAUDESP)
    int organType;       // court organ type (TIPO_TCE)
    QString balanceKind; // TIPO_TCE2
    QString authorityTitle;
    QString financeTitle;
    QString authoriserTitle; // empty: the authority authorises the expense
    QString email;           // local part of the entity's e-mail
};
const QList<Entity> &entities();

// Budget units (TABORGAO/TABUNIDADE): power and organ of the suite's budget, unit "01".
struct BudgetUnit
{
    QString power;
    QString organ;
    QString name;
    int entity;
};
const QList<BudgetUnit> &budgetUnits();
QString powerName(const QString &power);

// One expense line of an action: the expense nature ("3.1.90.11") and the fund source
// ("1.00.000": group, especificação, detail), with its share of the action's budget.
struct LineTemplate
{
    QString element;
    QString fund;
    int weight;
};

struct ActionTemplate
{
    QString projativ; // nature digit and number ("2001")
    QString organ;    // budget unit, power and organ ("01.03")
    QString function;
    QString subfunction;
    QString name;
    QString indicator; // short description (AMP)
    QString unit;      // CADUNIMEDIDA.SIGLA
    int targetLow;     // physical target per year
    int targetHigh;
    qint64 reaisLow; // resources of the first plan year, in reais
    qint64 reaisHigh;
    QList<LineTemplate> lines;
};

struct ProgrammeTemplate
{
    int entity;
    QString name;
    QString objective;
    QList<ActionTemplate> actions;
};
// The plan as enacted, one copy per unit of scale.
const QList<ProgrammeTemplate> &programmes();

// The action the amending law includes (into the programme `includedIntoProgramme`, index in
// programmes()) and the action it amends (programme index and action index).
const ActionTemplate &includedAction();
int includedIntoProgramme();
int amendedProgramme();
int amendedAction();

// Revenue natures in the court's dotted form ("1112.02.00"), headings included.
struct RevenueNature
{
    QString code;
    QString name;
    bool analytic;
};
const QList<RevenueNature> &revenueNatures();

// Which entity collects which analytic nature for which fund source, and the nature's share of
// that fund source's revenue.
struct RevenueSource
{
    QString nature;
    int entity;
    QString fund;
    int weight;
};
const QList<RevenueSource> &revenueSources();

struct Element
{
    QString code; // "3.3.90.39"
    QString name;
    QString ledger; // the ledger account of the expense (DESDIS.BALCO)
};
const QList<Element> &elements();
const Element &element(const QString &code);

// Names of the classification codes.
QString functionName(const QString &code);
QString subfunctionName(const QString &code);
QString categoryName(const QString &code);
QString groupName(const QString &code);
QString modalityName(const QString &code);
QString fundSpecificationName(const QString &code);
QString fundDetailName(const QString &code);
// A short name of the especificação, for the names of the bank accounts.
QString fundShortName(const QString &code);

// Units of measure: SIGLA, name and the court's code.
struct MeasureUnit
{
    QString sigla;
    QString name;
    QString courtCode;
};
const QList<MeasureUnit> &measureUnits();

// Word lists for the persons and addresses.
const QList<QString> &firstNames();
const QList<QString> &surnames();
const QList<QString> &streets();
const QList<QString> &districts();

} // namespace DemoDataCatalog
