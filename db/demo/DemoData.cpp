/*
 * Builds, from a seed and a scale factor, one SQL script that fills a demonstration database for a
 * municipality's fiscal year. Generator first builds an in-memory model (entities, the multi-year
 * plan, the budget, the revenue forecast and the bank accounts) from one random stream, then
 * appends INSERT and UPDATE statements section by section to one string that ends with COMMIT.
 * Later sections read what earlier ones built: the order of m_accounts sets every sub-account
 * number, m_commitments feeds the liquidations and m_liquidations feeds the payment orders, so the
 * call order in run() must be kept. Each month's movement section draws from its own generator
 * derived from the seed and a salt, and script() checks the scale before running.
 */
#include "DemoData.h"

#include "DemoDataCatalog.h"
#include "DemoRandom.h"

#include "common/Funcoes.h"
#include "common/Money.h"
#include "common/SicomError.h"
#include "data/DatabaseCreator.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <array>

namespace DemoData {

namespace {

using namespace DemoDataCatalog;

// ---- SQL literals ------------------------------------------------------------------------

QString text(const QString &value)
{
    // An empty value becomes SQL NULL rather than an empty string, so callers pass QString() or
    // text({}) to leave a column null; any other value is quoted by DatabaseCreator::quoted.
    return value.isEmpty() ? QStringLiteral("NULL") : DatabaseCreator::quoted(value);
}

// Amounts are whole cents written as exact decimals, never through a floating-point number.
QString money(qint64 cents)
{
    // Every amount column of the script goes through here, including zero and the negative amounts
    // of annulments, deductions and reversals, so an amount never passes through a double on its
    // way into the SQL.
    return Money::fromCents(cents).toString(2, u'.');
}

QString date(const QDate &day)
{
    // An invalid QDate, such as a default-constructed one, writes NULL; a valid one is quoted in
    // the dd.MM.yyyy form, so 6 April 2015 becomes '06.04.2015'.
    return day.isValid()
               ? QLatin1Char('\'') + day.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\'')
               : QStringLiteral("NULL");
}

QString number(qint64 value)
{
    // Unquoted decimal integer for numeric columns; where a column holds digits as text, callers
    // wrap the result in text() instead.
    return QString::number(value);
}

QString zeros(qint64 value, int width)
{
    // Pads on the left with zeros up to `width` and never truncates: zeros(7, 4) is "0007", while
    // zeros(12345, 4) stays "12345".
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// ---- Documents ---------------------------------------------------------------------------

// Check digit of the modulo-11 rule of CPF and CNPJ: weights applied from the left.
int checkDigit(const QList<int> &digits, const QList<int> &weights)
{
    // Multiplies each digit by the weight at the same position, so `weights` must be at least as
    // long as `digits`.
    int sum = 0;
    for (int i = 0; i < digits.size(); ++i)
        sum += digits.at(i) * weights.at(i);
    // A rest below 2 gives 0, any other rest gives 11 minus it: a sum of 100 leaves 1 and gives 0,
    // a sum of 105 leaves 6 and gives 5.
    const int rest = sum % 11;
    return rest < 2 ? 0 : 11 - rest;
}

QString digitsText(const QList<int> &digits)
{
    // Each value from 0 to 9 becomes its character by offset from '0'; the digits are kept in list
    // order.
    QString out;
    for (int d : digits)
        out += QChar(u'0' + d);
    return out;
}

QString makeCpf(DemoRandom &random)
{
    QList<int> digits;
    // Nine random digits, drawn again whenever all nine are equal (such as 111111111), since
    // repeated-digit numbers are not accepted as CPF numbers.
    do {
        digits.clear();
        for (int i = 0; i < 9; ++i)
            digits << int(random.between(0, 9));
    } while (std::all_of(digits.begin(), digits.end(), [&](int d) { return d == digits[0]; }));
    // The first check digit weighs the nine digits 10 down to 2; the second weighs ten digits, the
    // first check digit included, 11 down to 2, so these two lines must keep their order.
    digits << checkDigit(digits, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    digits << checkDigit(digits, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    // The eleven digits are handed to Funcoes::MascaraCnpjCpfCei, so what callers store in INSMF
    // or CPF columns is the masked text, not the bare digits.
    return Funcoes::MascaraCnpjCpfCei(digitsText(digits));
}

QString makeCnpj(DemoRandom &random)
{
    QList<int> digits;
    // The first digit is 1 to 9 so the base number never starts with zero; seven more digits
    // follow, then the branch part 0001.
    digits << int(random.between(1, 9));
    for (int i = 1; i < 8; ++i)
        digits << int(random.between(0, 9));
    digits << 0 << 0 << 0 << 1; // head office
    // The first check digit weighs the twelve digits with 5..2 then 9..2; the second weighs
    // thirteen, the first check digit included, with 6..2 then 9..2.
    digits << checkDigit(digits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    digits << checkDigit(digits, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return Funcoes::MascaraCnpjCpfCei(digitsText(digits));
}

// Check digit of a bank branch or account (modulo 11, weights 2 to 9 from the right).
QString bankDigit(const QString &digits)
{
    // Weights run 2, 3, ..., 9 from the rightmost digit and start again at 2 after 9, so a long
    // account number cycles through them.
    int sum = 0;
    int weight = 2;
    for (int i = int(digits.size()) - 1; i >= 0; --i) {
        sum += digits.at(i).digitValue() * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    // For "1234": 4×2 + 3×3 + 2×4 + 1×5 = 30, 30 mod 11 = 8, so the digit is 11 − 8 = 3; a result
    // of 10 or 11 is written as 0.
    const int digit = 11 - sum % 11;
    return QString::number(digit >= 10 ? 0 : digit);
}

QString ascii(const QString &value)
{
    QString out;
    // Canonical decomposition turns each accented letter into its base letter plus a non-spacing
    // mark, and dropping those marks leaves the base letters: "JOÃO" becomes "JOAO". Used to build
    // e-mail addresses from names.
    for (const QChar c : value.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    return out;
}

// ---- The municipality --------------------------------------------------------------------

struct Fund
{
    // The first part of the dotted code, written to the FONGRUPO columns.
    QString group;
    QString codigo; // FONCODIGO: the two-digit code between group and detail
    // The third part of the dotted code, written to the VINGRUPO columns; VINCODIGO is always
    // written as "000" beside it.
    QString detail;

    // Splits on dots: "1.02.000" gives group "1", codigo "02" and detail "000"; a code with fewer
    // than three parts leaves the missing fields empty, because QStringList::value returns an
    // empty string past the end.
    static Fund parse(const QString &dotted) // "1.00.000"
    {
        const QStringList parts = dotted.split(QLatin1Char('.'));
        return {parts.value(0), parts.value(1), parts.value(2)};
    }
};

// One named responsible of an entity; `start` and `end` become the mandate columns of TABEMPRESA
// and DATA_INICIO/DATA_FIM of RESPONSAVEIS.
struct Person
{
    // Unique among every name uniqueName() and uniqueNameFrom() hand out, through the shared
    // m_names set.
    QString name;
    QString title;
    QString cpf;
    QString rg;
    // Always "street, number", built by address(); writeResponsibles() splits it again at the last
    // ", ".
    QString address;
    QString district;
    // Always "(67) 3467-NNNN" from phone(); writeResponsibles() takes the area code with mid(1, 2)
    // and the number with mid(5).
    QString phone;
    QString mother;
    QString email;
    QDate start;
    QDate end;
};

// One per catalog entity, appended in the catalog's order by makeEntities(); entityData() finds
// one by its code.
struct EntityData
{
    Entity entity;
    QString cnpj;
    QString address;
    QString phone;
    Person authority; // also the entity's manager
    Person accountant;
    QString crc;
    Person treasurer;
    // A copy of `authority` when the catalog entity has no authoriserTitle; writeResponsibles()
    // then writes no separate ORDENADOR row.
    Person authoriser;
    Person finance;
    Person control; // internal control
    Person legal;   // legal department
    QString oab;    // the legal adviser's bar number
};

// `code` is four digits and unique over all copies of the plan, since makePlan() numbers
// programmes across every copy.
struct Programme
{
    QString code;
    QString name;
    QString objective;
};

struct BudgetLine
{
    // Numbered 1, 2, ... across all plan actions in plan order by makeBudget(); these numbers are
    // distinct from the revenue fichas, which makeRevenue() numbers separately.
    int ficha = 0;
    QString element;
    Fund fund;
    // The appropriation of the line in cents; the lines of one action add up exactly to the
    // action's cents[1].
    qint64 cents = 0;
};

// Enacted and Amended actions are written under the plan law (CODLEI 1, 'NV'); Included ones under
// the amending law (CODLEI 3, 'IN'), and an Amended one also gets an 'AL' row pointing back at its
// 'NV' row.
enum class Launch { Enacted, Included, Amended };

struct PlanAction
{
    // The entity code of the programme template, which decides which entity's budget, commitments
    // and payments use the action.
    int entity = 0;
    QString programme;
    // Points at the action template handed to makeAction() by the catalog; name, codes, organ and
    // line templates are all read through it later.
    const ActionTemplate *action = nullptr;
    Launch launch = Launch::Enacted;
    // Index 0 to 3 are the plan years 2014 to 2017 of the PPA_CADASTRO row; index 1 is 2015, the
    // budget year that makeBudget() spreads over lines.
    std::array<qint64, 4> targets{}; // in force in 2015
    std::array<qint64, 4> cents{};
    std::array<qint64, 4> enactedTargets{}; // before the amendment
    std::array<qint64, 4> enactedCents{};
    // Empty until makeBudget() fills it; an action left without lines is skipped by firstUnitOf(),
    // writeCarriedOver() and writeBudgetChanges().
    QList<BudgetLine> lines;
};

// One forecast line per revenue source that receives a non-zero share; `ficha` is given only after
// makeRevenue() sorts the lines.
struct RevenueLine
{
    int ficha = 0;
    int entity = 0;
    QString nature;
    Fund fund;
    qint64 cents = 0;
};

// `key` is "number-digit" for bank accounts and "CXnn" for cash; classification "3" is cash, "1"
// the main accounts and "2" tied accounts; the ledger 311101, 311201, 311401 or 312101 tells cash,
// movement, investment and tied accounts apart in later sections.
struct BankAccount
{
    QString key;
    int entity = 0;
    QString name;
    QString bank;
    QString branch;
    QString branchDigit;
    QString number;
    QString digit;
    QString classification;
    QString ledger;
    Fund fund;
};

// Splits `total` cents in proportion to `weights`; the rounding rest goes to the first share.
QList<qint64> split(qint64 total, const QList<qint64> &weights)
{
    // The weights' sum is the divisor of every share.
    qint64 sum = 0;
    for (qint64 w : weights)
        sum += w;
    QList<qint64> shares;
    qint64 given = 0;
    for (qint64 w : weights) {
        // Splitting the quotient and remainder keeps total × w from being formed, so large totals
        // cannot overflow: total 1000 with weights {1, 2} gives 333 and 666, and the 1 cent left
        // goes to the first share, making 334 and 666.
        const qint64 share = total / sum * w + total % sum * w / sum;
        shares << share;
        given += share;
    }
    // The shares always add up to `total` exactly, because whatever the truncating divisions lost
    // is added back here.
    shares[0] += total - given;
    return shares;
}

// Plan amounts are whole hundreds of reais.
qint64 roundHundreds(qint64 cents)
{
    // Truncates to a whole hundred of reais (10000 cents): 1234567 cents becomes 1230000.
    return cents / 10000 * 10000;
}

class Generator
{
public:
    // m_random serves the model built by the make* methods and the draws of the plan and budget
    // writers; m_seed is kept so that sectionRandom() can derive each movement section's generator
    // from it.
    Generator(quint64 seed, int scale) : m_random(seed), m_seed(seed), m_scale(scale) {}

    QString run()
    {
        // The make* steps build the whole in-memory model before any SQL is written, and their
        // draws all come from m_random in this order, so moving one changes every value drawn
        // after it.
        makeEntities();
        makePlan();
        makeBudget();
        makeRevenue();
        makeBankAccounts();
        makeResponsibles();
        // Writes the header comment and the installation rows first; the later writers read
        // m_loaLaw and the sub-account order, which writePlan() and writeBankAccounts() settle.
        writeInstallation();
        writeClassifications();
        writePlan();
        writeBudget();
        writeBankAccounts();
        // The month's movements follow, one section per kind of movement. Each section draws
        // from its own sectionRandom() so that adding a section changes no other section's data.
        writeContracts();
        // writeBids() must precede writeAdhesions(), whose PROLICS rows are copied with a SELECT
        // from the PROLIC rows of the bids.
        writeBids();
        writeAdhesions();
        writeDiaryOpening();
        writeAccountingDiary();
        writeCarriedOverAndWorks();
        writeRevenueReceipts();
        // writeCommitments() fills m_commitments, writeLiquidations() reads it and fills
        // m_liquidations, and writePaymentOrders() reads that, so these three keep this order.
        writeCommitments();
        writeTransfers();
        writeExtraBudgetary();
        writeBudgetChanges();
        writeLiquidations();
        writePaymentOrders();
        writeComplementary();
        // The script ends with one COMMIT; nothing in it opens a transaction explicitly.
        m_sql += QStringLiteral("\nCOMMIT;\n");
        return m_sql;
    }

private:
    // ---- people and entities

    QString uniqueName()
    {
        // Each attempt makes three draws even when rejected, so a collision shifts every later
        // draw of m_random; the name set is shared with uniqueNameFrom().
        for (;;) {
            const QString first = m_random.pick(firstNames());
            const QString middle = m_random.pick(surnames());
            const QString last = m_random.pick(surnames());
            if (middle == last)
                continue;
            // The full name must be new; a middle name equal to the last name was already rejected
            // above.
            const QString name = first + QLatin1Char(' ') + middle + QLatin1Char(' ') + last;
            if (!m_names.contains(name)) {
                m_names.insert(name);
                return name;
            }
        }
    }

    // One random draw per statement: the order of operands of an expression is unspecified,
    // and a seed must give the same data whatever the compiler.
    QString address()
    {
        const QString street = m_random.pick(streets());
        // Gives "street, 10..2999"; the ", " is the separator writeResponsibles() relies on.
        return street + QStringLiteral(", ") + QString::number(m_random.between(10, 2999));
    }

    // The area code and prefix are fixed; only the last four digits are drawn, zero-padded by
    // zeros().
    QString phone() { return QStringLiteral("(67) 3467-") + zeros(m_random.between(0, 9999), 4); }

    Person person(const QString &title, const QDate &start, const QDate &end)
    {
        // The draws run in a fixed order (name, CPF, RG, address, district, phone, the mother's
        // three names) so that a seed always gives the same person.
        Person p;
        p.name = uniqueName();
        p.title = title;
        p.cpf = makeCpf(m_random);
        p.rg = QString::number(m_random.between(1000000, 2999999));
        p.address = address();
        p.district = m_random.pick(districts());
        p.phone = phone();
        // The mother's name is drawn like a person's name but is neither checked against m_names
        // nor added to it.
        const QString motherFirst = m_random.pick(firstNames());
        const QString motherMiddle = m_random.pick(surnames());
        const QString motherLast = m_random.pick(surnames());
        p.mother = motherFirst + QLatin1Char(' ') + motherMiddle + QLatin1Char(' ') + motherLast;
        // The e-mail's local part is the first and last word of the name, accents removed and
        // lowercased: "JOÃO SILVA SOUZA" gives "joao.souza".
        const QStringList parts = p.name.split(QLatin1Char(' '));
        p.email = ascii(parts.first() + QLatin1Char('.') + parts.last()).toLower() +
                  QStringLiteral("@fatimadosul.ms.gov.br");
        p.start = start;
        p.end = end;
        return p;
    }

    void makeEntities()
    {
        // Everyone's mandate defaults to the term 2013 to 2016; only the chamber's authority and
        // the accountant's start differ.
        const QDate termStart(2013, 1, 1);
        const QDate termEnd(2016, 12, 31);
        // CNPJs are kept unique across entities by drawing again on a repeat.
        QSet<QString> cnpjs;
        for (const Entity &entity : entities()) {
            EntityData data;
            data.entity = entity;
            do {
                data.cnpj = makeCnpj(m_random);
            } while (cnpjs.contains(data.cnpj));
            cnpjs.insert(data.cnpj);
            data.address = address();
            data.phone = phone();
            // The chamber elects its president for two years.
            const QDate authorityStart = entity.organType == 2 ? QDate(2015, 1, 1) : termStart;
            data.authority = person(entity.authorityTitle, authorityStart, termEnd);
            data.accountant = person(QStringLiteral("CONTADOR"),
                                     QDate(int(m_random.between(2005, 2013)), 1, 1), termEnd);
            // "MS" followed by six digits, e.g. "MS012345".
            data.crc = QStringLiteral("MS") + zeros(m_random.between(5000, 19999), 6);
            data.treasurer = person(QStringLiteral("TESOUREIRO"), termStart, termEnd);
            // With no authoriser title the authority doubles as authoriser, and no person is
            // drawn, so no draws are consumed for it.
            data.authoriser = entity.authoriserTitle.isEmpty()
                                  ? data.authority
                                  : person(entity.authoriserTitle, termStart, termEnd);
            data.finance = person(entity.financeTitle, termStart, termEnd);
            m_entities.append(data);
        }
    }

    // ---- the multi-year plan

    PlanAction makeAction(int entity, const QString &programme, const ActionTemplate &action,
                          Launch launch)
    {
        // Builds the four plan years of one action, then derives the enacted values the plan law
        // wrote before any amendment.
        PlanAction a;
        a.entity = entity;
        a.programme = programme;
        a.action = &action;
        a.launch = launch;
        // The reais bounds of the template are turned into cents and the draw is truncated to
        // whole hundreds of reais.
        qint64 cents = roundHundreds(m_random.cents(action.reaisLow * 100, action.reaisHigh * 100));
        // Each year draws its target, takes the running amount, then grows it: 1000000 cents drawn
        // at 50 becomes 1050000 for the next year.
        for (int year = 0; year < 4; ++year) {
            a.targets[year] = m_random.between(action.targetLow, action.targetHigh);
            a.cents[year] = cents;
            // The next year grows 3% to 8%.
            cents = roundHundreds(cents * (1000 + m_random.between(30, 80)) / 1000);
        }
        // An included action keeps its amounts for years 2 to 4, so it still gets budget lines
        // from cents[1].
        if (launch == Launch::Included) {
            // Included by the amending law of 2015: nothing in the plan's first year.
            a.targets[0] = 0;
            a.cents[0] = 0;
        }
        // By default the enacted values equal those in force; only an Amended action lowers them
        // below.
        a.enactedTargets = a.targets;
        a.enactedCents = a.cents;
        if (launch == Launch::Amended) {
            // The amending law raised the targets and resources of years 2 to 4.
            for (int year = 1; year < 4; ++year) {
                // Years 2 to 4 are written as four fifths of the values in force, with targets
                // never below 1: a target of 50 is written as 40, a target of 1 stays 1, and
                // 1050000 cents become 840000.
                a.enactedTargets[year] = std::max<qint64>(1, a.targets[year] * 4 / 5);
                a.enactedCents[year] = roundHundreds(a.cents[year] * 4 / 5);
            }
        }
        return a;
    }

    void makePlan()
    {
        // The catalog's programmes are repeated once per unit of scale, so the plan, budget and
        // every per-action section grow with the scale.
        const QList<ProgrammeTemplate> &templates = programmes();
        for (int copy = 0; copy < m_scale; ++copy) {
            for (int p = 0; p < templates.size(); ++p) {
                const ProgrammeTemplate &t = templates.at(p);
                Programme programme;
                // Numbered over all copies: with ten templates, copy 1's first programme is
                // "0011".
                programme.code = zeros(qint64(copy) * templates.size() + p + 1, 4);
                // Copies after the first carry their copy number, e.g. "(2)", so names stay
                // distinct.
                programme.name =
                    copy == 0 ? t.name : QStringLiteral("%1 (%2)").arg(t.name).arg(copy + 1);
                programme.objective = t.objective;
                m_programmes.append(programme);
                for (int i = 0; i < t.actions.size(); ++i) {
                    // Only the first copy has the amended action, so scale changes the number of
                    // plain actions but never the number of amendments.
                    const bool amended =
                        copy == 0 && p == amendedProgramme() && i == amendedAction();
                    m_actions.append(makeAction(t.entity, programme.code, t.actions.at(i),
                                                amended ? Launch::Amended : Launch::Enacted));
                }
                // The included action is added once, after the actions of its programme in the
                // first copy.
                if (copy == 0 && p == includedIntoProgramme())
                    m_actions.append(
                        makeAction(t.entity, programme.code, includedAction(), Launch::Included));
            }
        }
    }

    // ---- the budget of 2015: each action's resources of the plan's second year

    void makeBudget()
    {
        // One counter for every action, so fichas are unique across the whole budget.
        int ficha = 0;
        for (PlanAction &a : m_actions) {
            const QList<LineTemplate> &templates = a.action->lines;
            // The first line template is always used; each other one is kept with a 70% chance.
            QList<int> chosen{0};
            for (int i = 1; i < templates.size(); ++i)
                if (m_random.between(0, 99) < 70)
                    chosen << i;
            // When the draws kept only the first of several templates, the second is added, so
            // such an action always has at least two lines.
            if (chosen.size() == 1 && templates.size() > 1)
                chosen << 1;
            QList<qint64> weights;
            for (int i : chosen)
                weights << templates.at(i).weight * m_random.between(80, 120);
            // The budget of 2015 is the plan's year 2, index 1; split() makes the lines add up to
            // it exactly.
            const QList<qint64> shares = split(a.cents[1], weights);
            for (int k = 0; k < chosen.size(); ++k) {
                const LineTemplate &t = templates.at(chosen.at(k));
                BudgetLine line;
                line.ficha = ++ficha;
                line.element = t.element;
                line.fund = Fund::parse(t.fund);
                line.cents = shares.at(k);
                a.lines.append(line);
                // Keyed by the dotted fund code and summed over every entity; makeRevenue()
                // forecasts exactly these totals.
                m_expenseByFund[t.fund] += line.cents;
                // Used as a set of the dotted codes each entity spends; makeBankAccounts() opens a
                // tied account for each code that is not the entity's main one.
                m_fundsOfEntity[a.entity].insert(t.fund, true);
            }
        }
    }

    // ---- the revenue forecast: each fund source collects what its expense needs

    void makeRevenue()
    {
        QList<RevenueLine> lines;
        // QMap iterates in key order, so the funds, and the draws made for them, always come in
        // the same order.
        for (auto it = m_expenseByFund.constBegin(); it != m_expenseByFund.constEnd(); ++it) {
            QList<RevenueSource> sources;
            QList<qint64> weights;
            // Every source of the fund is taken, whatever its entity, so an entity can collect
            // revenue for a fund another entity spends.
            for (const RevenueSource &s : revenueSources())
                if (s.fund == it.key()) {
                    sources << s;
                    weights << s.weight * m_random.between(85, 115);
                }
            // Every fund that some budget line spends must have at least one revenue source in the
            // catalog; otherwise generation stops.
            if (sources.isEmpty())
                throw SicomError(
                    QStringLiteral("Fonte de recurso sem receita nos dados de demonstração."),
                    it.key());
            // The revenue forecast of each fund equals its expense exactly, since split() hands
            // out the whole total.
            const QList<qint64> shares = split(it.value(), weights);
            for (int i = 0; i < sources.size(); ++i) {
                // A source whose share came to zero gets no line and no fund entry for its entity.
                if (shares.at(i) == 0)
                    continue;
                RevenueLine line;
                line.entity = sources.at(i).entity;
                line.nature = sources.at(i).nature;
                line.fund = Fund::parse(sources.at(i).fund);
                line.cents = shares.at(i);
                lines << line;
                // The receiving entity now uses the fund too, so it also gets a bank account for
                // it.
                m_fundsOfEntity[line.entity].insert(sources.at(i).fund, true);
            }
        }
        // Orders lines by entity, then nature, then fund code and detail; the stable sort keeps
        // the draw order of lines that compare equal.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const RevenueLine &a, const RevenueLine &b) {
                             if (a.entity != b.entity)
                                 return a.entity < b.entity;
                             if (a.nature != b.nature)
                                 return a.nature < b.nature;
                             return a.fund.codigo + a.fund.detail < b.fund.codigo + b.fund.detail;
                         });
        // Revenue fichas are numbered 1, 2, ... in the sorted order, independently of the expense
        // fichas.
        int ficha = 0;
        for (RevenueLine &line : lines)
            line.ficha = ++ficha;
        m_revenue = lines;
    }

    // ---- bank accounts: cash, a movement and an investment account of the entity's main
    // fund source, and a tied account for each other fund source it receives or spends

    QString accountNumber(int length)
    {
        // The first digit is 1 to 9, so the number has the full length with no leading zero;
        // numbers are unique across every bank account of the data through m_accountNumbers.
        for (;;) {
            QString digits;
            digits += QChar(u'0' + int(m_random.between(1, 9)));
            while (digits.size() < length)
                digits += QChar(u'0' + int(m_random.between(0, 9)));
            if (!m_accountNumbers.contains(digits)) {
                m_accountNumbers.insert(digits);
                return digits;
            }
        }
    }

    // Reads the bank's branch from m_branches, so makeBankAccounts() must fill that map before
    // calling this.
    BankAccount bankAccount(int entity, const QString &bank, const QString &name,
                            const QString &classification, const QString &ledger,
                            const QString &fund)
    {
        BankAccount account;
        account.entity = entity;
        account.bank = bank;
        // Account names are cut to 60 characters.
        account.name = name.left(60);
        account.classification = classification;
        account.ledger = ledger;
        account.fund = Fund::parse(fund);
        account.branch = m_branches.value(bank);
        account.branchDigit = bankDigit(account.branch);
        // Accounts at bank "001" have five digits, others eight.
        account.number = accountNumber(bank == QLatin1String("001") ? 5 : 8);
        account.digit = bankDigit(account.number);
        // The key every other table uses for the account (CONTA), e.g. "12345-6".
        account.key = account.number + QLatin1Char('-') + account.digit;
        return account;
    }

    void makeBankAccounts()
    {
        // QMap::keys() is sorted, so the branches are drawn in the order "001", "104".
        const QMap<QString, QString> bankNames{{QStringLiteral("001"), QStringLiteral("BB")},
                                               {QStringLiteral("104"), QStringLiteral("CEF")}};
        // One branch per bank, shared by every entity's accounts at that bank.
        for (const QString &bank : bankNames.keys())
            m_branches.insert(bank, zeros(m_random.between(100, 4999), 4));
        // The main fund source of each entity code 1 to 4; an entity with another code would get
        // an empty main fund.
        const QMap<int, QString> mainFund{{1, QStringLiteral("1.00.000")},
                                          {2, QStringLiteral("1.00.000")},
                                          {3, QStringLiteral("1.02.000")},
                                          {4, QStringLiteral("1.82.000")}};
        // Each entity gets, in this order, a cash account, a movement account at "001" and an
        // investment account at "104", all of the main fund, then one tied account per other fund;
        // later sections rely on this order.
        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            const QString main = mainFund.value(entity);
            // The cash account has no bank, branch or number; its key is "CX" and the entity code
            // in two digits, e.g. "CX01".
            BankAccount cash;
            cash.key = QStringLiteral("CX") + zeros(entity, 2);
            cash.entity = entity;
            cash.name = QStringLiteral("CAIXA - TESOURARIA");
            cash.classification = QStringLiteral("3");
            cash.ledger = QStringLiteral("311101");
            cash.fund = Fund::parse(main);
            m_accounts << cash;
            m_accounts << bankAccount(entity, QStringLiteral("001"),
                                      QStringLiteral("BB - CONTA MOVIMENTO"), QStringLiteral("1"),
                                      QStringLiteral("311201"), main);
            m_accounts << bankAccount(entity, QStringLiteral("104"),
                                      QStringLiteral("CEF - APLICAÇÃO FINANCEIRA"),
                                      QStringLiteral("1"), QStringLiteral("311401"), main);
            // The funds the entity spends or receives, in key order, so the tied accounts always
            // open in the same order.
            const QMap<QString, bool> funds = m_fundsOfEntity.value(entity);
            for (auto it = funds.constBegin(); it != funds.constEnd(); ++it) {
                if (it.key() == main)
                    continue;
                // The bank of each tied account is drawn, one draw per tied account.
                const QString bank =
                    m_random.between(0, 1) == 0 ? QStringLiteral("001") : QStringLiteral("104");
                const Fund fund = Fund::parse(it.key());
                // A fund whose detail is "000" is named by its specification code, any other by
                // its detail.
                const QString purpose = fund.detail == QLatin1String("000")
                                            ? fundShortName(fund.codigo)
                                            : fundDetailName(fund.detail);
                m_accounts << bankAccount(entity, bank,
                                          bankNames.value(bank) + QStringLiteral(" - ") + purpose,
                                          QStringLiteral("2"), QStringLiteral("312101"), it.key());
            }
        }
    }

    // ---- internal control and legal department (drawn last, so that the earlier draws of a
    // seed stay what they were)

    void makeResponsibles()
    {
        // Drawn after every other use of m_random in the model, so adding these persons changes
        // none of the earlier data of a seed.
        for (EntityData &data : m_entities) {
            data.control = person(QStringLiteral("CONTROLADOR INTERNO"), QDate(2013, 1, 1),
                                  QDate(2016, 12, 31));
            data.legal = person(QStringLiteral("PROCURADOR JURÍDICO"), QDate(2013, 1, 1),
                                QDate(2016, 12, 31));
            // The legal adviser's bar number, from 4000 to 19999; writeResponsibles() writes it in
            // the CRC column of the SETOR JURIDICO row.
            data.oab = QString::number(m_random.between(4000, 19999));
        }
    }

    // ---- SQL

    void section(const QString &title) { m_sql += QStringLiteral("\n/* %1 */\n").arg(title); }

    void insert(const QString &table, const QStringList &columns, const QStringList &values)
    {
        // Checked in debug builds only; in a release build a mismatch writes a malformed
        // statement.
        Q_ASSERT(columns.size() == values.size());
        // Each row becomes one statement "INSERT INTO table (columns)\nVALUES (values);" appended
        // to the script.
        m_sql +=
            QStringLiteral("INSERT INTO %1 (%2)\nVALUES (%3);\n")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    }

    const EntityData &entityData(int code) const
    {
        // A linear search over the entities in catalog order.
        for (const EntityData &data : m_entities)
            if (data.entity.code == code)
                return data;
        // An unknown code stops the generation instead of returning a default entity.
        throw SicomError(QStringLiteral("Entidade desconhecida nos dados de demonstração."),
                         QString::number(code));
    }

    void writeInstallation()
    {
        // Entity code 1 is taken as the executive; its name, address and CNPJ fill the
        // installation row.
        const EntityData &executive = entityData(1);
        m_sql += QStringLiteral("/* Demonstração: Fátima do Sul (MS), exercício %1. */\n")
                     .arg(kFiscalYear);
        section(QStringLiteral("Instalação"));
        // The single installation row, with the fiscal year and the municipality code.
        insert(QStringLiteral("CADCLI"),
               {QStringLiteral("MEXER"), QStringLiteral("COD_MUNIC"), QStringLiteral("CONTATCE"),
                QStringLiteral("EST"), QStringLiteral("CLNT1"), QStringLiteral("ENDERE"),
                QStringLiteral("CGC"), QStringLiteral("EMPRESA"), QStringLiteral("BLOQBANCO")},
               {number(kFiscalYear), number(kMunicipalityCode), text(QStringLiteral("S")),
                text(QStringLiteral("MS")), text(executive.entity.name), text(executive.address),
                text(executive.cnpj), number(1), text(QStringLiteral("N"))});

        section(QStringLiteral("Entidades e seus responsáveis"));
        // One responsible role of TABEMPRESA: the column suffix, the title column, the word of its
        // mandate columns and which Person of EntityData fills it.
        struct Role
        {
            const char *suffix;
            const char *titleColumn;
            const char *termWord;
            // A pointer to member, applied to each entity with data.*role.person.
            const Person EntityData::*person;
        };
        // The authority fills two roles, AUTORID and GESTOR, so its person appears twice in each
        // row.
        static const Role roles[] = {
            {"CONT", "CARGO_CONTADOR", "CONTADOR", &EntityData::accountant},
            {"TESOU", "CARGO_TESOU", "TESOUREIRO", &EntityData::treasurer},
            {"ORDENA", "CARGO_ORDENA", "ORDENADOR", &EntityData::authoriser},
            {"FINAN", "CARGO_FINAN", "FINANCAS", &EntityData::finance},
            {"AUTORID", "CARGO_AUTORID", "AUTORIDADE", &EntityData::authority},
            {"GESTOR", "CARGO_GESTOR", "GESTOR", &EntityData::authority},
        };
        for (const EntityData &data : std::as_const(m_entities)) {
            const Entity &e = data.entity;
            // The fixed columns; each role then adds fifteen more.
            QStringList columns{QStringLiteral("EMPRESA"),    QStringLiteral("NOME"),
                                QStringLiteral("CGC"),        QStringLiteral("ENDERECO"),
                                QStringLiteral("BAIRRO"),     QStringLiteral("CEP"),
                                QStringLiteral("FONE"),       QStringLiteral("CONTATO"),
                                QStringLiteral("CODAUDESP"),  QStringLiteral("COD_UNID"),
                                QStringLiteral("TIPO_TCE"),   QStringLiteral("COD_TCE"),
                                QStringLiteral("TIPO_TCE2"),  QStringLiteral("TRAVA"),
                                QStringLiteral("MNOME"),      QStringLiteral("CRC_CONT"),
                                QStringLiteral("UF_CRC_CONT")};
            // TRAVA is the last day of month kClosedMonths: with a value of 3 it would be the
            // first of April minus one day, 31 March.
            QStringList values{number(e.code),
                               text(e.name),
                               text(data.cnpj),
                               text(data.address),
                               text(QStringLiteral("CENTRO")),
                               text(QStringLiteral("79700-000")),
                               text(data.phone),
                               text(e.email + QStringLiteral("@fatimadosul.ms.gov.br")),
                               number(e.organ),
                               number(1),
                               number(e.organType),
                               text(QStringLiteral("00")),
                               text(e.balanceKind),
                               date(QDate(kFiscalYear, kClosedMonths + 1, 1).addDays(-1)),
                               text(QStringLiteral("T")),
                               text(data.crc),
                               text(QStringLiteral("MS"))};
            // The role's suffix and term word build its column names: suffix "CONT" and word
            // "CONTADOR" give NOME_CONT, CARGO_CONTADOR, INIMANDATO_CONTADOR, FIMMANDATO_CONTADOR,
            // RG_CONT and so on.
            for (const Role &role : roles) {
                // Selects the role's Person of this entity through the pointer to member.
                const Person &p = data.*role.person;
                const QString x = QString::fromLatin1(role.suffix);
                const QString term = QString::fromLatin1(role.termWord);
                columns << QStringLiteral("NOME_") + x << QString::fromLatin1(role.titleColumn)
                        << QStringLiteral("INIMANDATO_") + term
                        << QStringLiteral("FIMMANDATO_") + term << QStringLiteral("RG_") + x
                        << QStringLiteral("RG_EMISSOR_") + x << QStringLiteral("CPF_") + x
                        << QStringLiteral("END_") + x << QStringLiteral("BAIRRO_") + x
                        << QStringLiteral("CIDADE_") + x << QStringLiteral("UF_") + x
                        << QStringLiteral("CEP_") + x << QStringLiteral("FONE_") + x
                        << QStringLiteral("FILIACAO_") + x << QStringLiteral("EMAIL_") + x;
                values << text(p.name) << text(p.title) << date(p.start) << date(p.end)
                       << text(p.rg) << text(QStringLiteral("SSP/MS")) << text(p.cpf)
                       << text(p.address) << text(p.district)
                       << text(QStringLiteral("FÁTIMA DO SUL")) << text(QStringLiteral("MS"))
                       << text(QStringLiteral("79700-000")) << text(p.phone) << text(p.mother)
                       << text(p.email);
            }
            // One TABEMPRESA row per entity, with all six roles.
            insert(QStringLiteral("TABEMPRESA"), columns, values);
        }

        // The responsibles and submissions are written between the entities and the entity group.
        writeResponsibles();
        writeSubmissions();

        section(QStringLiteral("Grupo de entidades"));
        // A single group 1 holding every entity.
        insert(QStringLiteral("TABEMPGRUPO"),
               {QStringLiteral("GRUPO"), QStringLiteral("DESCRICAO")},
               {number(1), text(QStringLiteral("CONSOLIDADO DO MUNICÍPIO"))});
        for (const EntityData &data : std::as_const(m_entities))
            insert(QStringLiteral("TABEMPREL"),
                   {QStringLiteral("GRUPO"), QStringLiteral("EMPRESA")},
                   {number(1), number(data.entity.code)});

        section(QStringLiteral("Unidades de medida"));
        // Units of measure come straight from the catalog.
        for (const MeasureUnit &unit : measureUnits())
            insert(
                QStringLiteral("CADUNIMEDIDA"),
                {QStringLiteral("SIGLA"), QStringLiteral("DESCRICAO"), QStringLiteral("TCEMT_COD")},
                {text(unit.sigla), text(unit.name), text(unit.courtCode)});
    }

    // The persons the monthly files name (RESPONSAVEIS): the manager, the expense authoriser
    // where it is not the manager, the accountant, the internal controller and the legal
    // adviser of each entity.
    void writeResponsibles()
    {
        section(QStringLiteral("Responsáveis"));
        const QStringList columns{
            QStringLiteral("EMPRESA"),  QStringLiteral("CODIGO"), QStringLiteral("TIPO_RELAT"),
            QStringLiteral("NOME"),     QStringLiteral("CARGO"),  QStringLiteral("PROVIMENTO"),
            QStringLiteral("CPF"),      QStringLiteral("RG"),     QStringLiteral("ENDERECO"),
            QStringLiteral("NUMERO"),   QStringLiteral("BAIRRO"), QStringLiteral("MUNICIPIO"),
            QStringLiteral("ESTADO"),   QStringLiteral("CEP"),    QStringLiteral("DDDFONE"),
            QStringLiteral("FONE"),     QStringLiteral("EMAIL"),  QStringLiteral("DATA_INICIO"),
            QStringLiteral("DATA_FIM"), QStringLiteral("CRC"),    QStringLiteral("UF_CRC"),
            QStringLiteral("ATIVO")};
        // One counter for all entities, so CODIGO is unique across RESPONSAVEIS.
        int codigo = 0;
        for (const EntityData &data : std::as_const(m_entities)) {
            // Writes one RESPONSAVEIS row for a person under the kind `kind`, with a provision
            // type and an optional registration number.
            auto add = [&](const char *kind, const Person &p, const QString &provimento,
                           const QString &crc) {
                // "Rua das Flores, 120": street and number apart; "(67) 3467-1234": area code
                // and number apart.
                const qsizetype comma = p.address.lastIndexOf(QStringLiteral(", "));
                // `crc` goes to the CRC column and, when not empty, "MS" to UF_CRC.
                insert(QStringLiteral("RESPONSAVEIS"), columns,
                       {number(data.entity.code),
                        number(++codigo),
                        text(QString::fromUtf8(kind)),
                        text(p.name),
                        text(p.title),
                        text(provimento),
                        text(p.cpf),
                        text(p.rg),
                        text(p.address.left(comma)),
                        text(p.address.mid(comma + 2)),
                        text(p.district),
                        text(QStringLiteral("FÁTIMA DO SUL")),
                        text(QStringLiteral("MS")),
                        text(QStringLiteral("79700000")),
                        text(p.phone.mid(1, 2)),
                        text(p.phone.mid(5)),
                        text(p.email),
                        date(p.start),
                        date(p.end),
                        text(crc),
                        text(crc.isEmpty() ? QString() : QStringLiteral("MS")),
                        text(QStringLiteral("S"))});
            };
            // Per entity: manager, authoriser (only when separate), accountant, internal
            // controller and legal adviser, in that order.
            add("GESTOR", data.authority, QString(), QString());
            if (!data.entity.authoriserTitle.isEmpty())
                add("ORDENADOR", data.authoriser, QStringLiteral("CARGO COMISSÃO"), QString());
            // Only the accountant and the legal adviser carry a registration number (the CRC and
            // the bar number); the others leave CRC and UF_CRC null.
            add("CONTADOR", data.accountant, QStringLiteral("CARGO EFETIVO"), data.crc);
            add("CONTROLE INTERNO", data.control, QStringLiteral("CARGO EFETIVO"), QString());
            add("SETOR JURIDICO", data.legal, QStringLiteral("CARGO COMISSÃO"), data.oab);
        }
    }

    // The months delivered to the court: those before the last closed month, for every entity.
    void writeSubmissions()
    {
        section(QStringLiteral("Prestações de contas enviadas ao TCE"));
        // Months 1 to kClosedMonths − 1 count as delivered, each on the 20th of the month after
        // it: with kClosedMonths 3, January is sent on 20 February and February on 20 March.
        for (const EntityData &data : std::as_const(m_entities))
            for (int month = 1; month < kClosedMonths; ++month)
                insert(QStringLiteral("TCE_ENVIO"),
                       {QStringLiteral("UF"), QStringLiteral("EMPRESA"), QStringLiteral("ANO"),
                        QStringLiteral("MES"), QStringLiteral("DTENVIO"), QStringLiteral("VERSAO")},
                       {text(QStringLiteral("MS")), number(data.entity.code), number(kFiscalYear),
                        number(month), date(QDate(kFiscalYear, month + 1, 20)),
                        text(QStringLiteral("1.0.0.0"))});
    }

    void writeClassifications()
    {
        // QMaps used as sorted sets, so each table lists its codes once and in order.
        QMap<QString, bool> functions, subfunctions, categories, groups, modalities, natures;
        QMap<QString, QString> elementNames;
        QMap<QString, bool> codigos, details;
        // Only codes that some plan action or budget line uses are written.
        for (const PlanAction &a : std::as_const(m_actions)) {
            functions.insert(a.action->function, true);
            subfunctions.insert(a.action->subfunction, true);
            for (const BudgetLine &line : a.lines) {
                const QStringList parts = line.element.split(QLatin1Char('.'));
                categories.insert(parts.at(0), true);
                groups.insert(parts.at(1), true);
                modalities.insert(parts.at(2), true);
                // An element code shared by several natures keeps the name of the first nature
                // met.
                if (!elementNames.contains(parts.at(3)))
                    elementNames.insert(parts.at(3), element(line.element).name);
                natures.insert(line.element, true);
                // The fund codes and details of the budget lines, joined below by those of the
                // revenue.
                codigos.insert(line.fund.codigo, true);
                details.insert(line.fund.detail, true);
            }
        }
        // Revenue funds may not appear in any budget line, so they are added here too.
        for (const RevenueLine &line : std::as_const(m_revenue)) {
            codigos.insert(line.fund.codigo, true);
            details.insert(line.fund.detail, true);
        }

        section(QStringLiteral("Classificação funcional e da despesa"));
        // One row per function code, in code order, with its catalog name.
        for (const QString &code : functions.keys())
            insert(QStringLiteral("TABFUNCAO"), {QStringLiteral("FUNCAO"), QStringLiteral("NOME")},
                   {text(code), text(functionName(code))});
        for (const QString &code : subfunctions.keys())
            insert(QStringLiteral("TABSUBFUNCAO"),
                   {QStringLiteral("SUBFUNCAO"), QStringLiteral("NOME")},
                   {text(code), text(subfunctionName(code))});
        for (const QString &code : categories.keys())
            insert(QStringLiteral("TABCATEGORIA"),
                   {QStringLiteral("CATEGORIA"), QStringLiteral("NOME")},
                   {text(code), text(categoryName(code))});
        for (const QString &code : groups.keys())
            insert(QStringLiteral("TABGRUPO"), {QStringLiteral("GRUPO"), QStringLiteral("NOME")},
                   {text(code), text(groupName(code))});
        for (const QString &code : modalities.keys())
            insert(QStringLiteral("TABMODALIDADE"),
                   {QStringLiteral("MODALIDADE"), QStringLiteral("NOME")},
                   {text(code), text(modalityName(code))});
        for (auto it = elementNames.constBegin(); it != elementNames.constEnd(); ++it)
            insert(QStringLiteral("TABELEMENTO"),
                   {QStringLiteral("ELEMENTO"), QStringLiteral("NOME")},
                   {text(it.key()), text(it.value())});
        // The full nature gets ".00" appended, as CATEC is written elsewhere in this script.
        for (const QString &code : natures.keys())
            insert(QStringLiteral("TABCATEC"), {QStringLiteral("CATEC"), QStringLiteral("NOME")},
                   {text(code + QStringLiteral(".00")), text(element(code).name)});

        section(QStringLiteral("Poderes, órgãos e unidades orçamentárias"));
        // Every power that some budget unit of the catalog names, once.
        QMap<QString, bool> powers;
        for (const BudgetUnit &unit : budgetUnits())
            powers.insert(unit.power, true);
        for (const QString &power : powers.keys())
            insert(QStringLiteral("TABPODER"), {QStringLiteral("PODER"), QStringLiteral("NOME")},
                   {text(power), text(powerName(power))});
        // For each catalog budget unit: its organ, its unit "01" and the unit's expense
        // authoriser.
        for (const BudgetUnit &unit : budgetUnits()) {
            insert(QStringLiteral("TABORGAO"),
                   {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME")},
                   {text(unit.power), text(unit.organ), text(unit.name)});
            // CODLO joins power, organ and "01", the form DESDIS.CODLO takes in writeBudget().
            insert(QStringLiteral("TABUNIDADE"),
                   {QStringLiteral("CODLO"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
                    QStringLiteral("UNIDADE"), QStringLiteral("NOME")},
                   {text(unit.power + unit.organ + QStringLiteral("01")), text(unit.power),
                    text(unit.organ), text(QStringLiteral("01")), text(unit.name)});
            // The authoriser of the unit's entity; an unknown entity code stops the generation.
            const Person &authoriser = entityData(unit.entity).authoriser;
            insert(QStringLiteral("TABAUTORIZADOR"),
                   {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
                    QStringLiteral("CPF"), QStringLiteral("NOME")},
                   {text(unit.power), text(unit.organ), text(QStringLiteral("01")),
                    text(authoriser.cpf), text(authoriser.name)});
        }

        section(QStringLiteral("Fontes de recursos"));
        // The two fund groups: "1" current-year resources and "2" resources of earlier years.
        insert(QStringLiteral("FONGRUPO"),
               {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
               {text(QStringLiteral("1")), text(QStringLiteral("Recursos do Exercício Corrente"))});
        insert(
            QStringLiteral("FONGRUPO"),
            {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")},
            {text(QStringLiteral("2")), text(QStringLiteral("Recursos de Exercícios Anteriores"))});
        // One row per fund code used by the budget or the revenue.
        for (const QString &code : codigos.keys())
            insert(QStringLiteral("FONCODIGO"),
                   {QStringLiteral("FONCODIGO"), QStringLiteral("FONCODIGODESC")},
                   {text(code), text(fundSpecificationName(code))});
        // Each detail gets both a group row and a single "000" code row under it.
        for (const QString &code : details.keys()) {
            const QString name = fundDetailName(code);
            insert(QStringLiteral("VINGRUPO"),
                   {QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPONOME")},
                   {text(code), text(name)});
            // TIPO is "R" for detail "000", "U" for details starting with 5 and "O" for the rest.
            const bool health = code.startsWith(QLatin1Char('5'));
            insert(QStringLiteral("VINCODIGO"),
                   {QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
                    QStringLiteral("VINCODIGONOME"), QStringLiteral("TIPO"),
                    QStringLiteral("CLASSE")},
                   {text(code), text(QStringLiteral("000")), text(name.left(40)),
                    text(code == QLatin1String("000") ? QStringLiteral("R")
                         : health                     ? QStringLiteral("U")
                                                      : QStringLiteral("O")),
                    text(QStringLiteral("D"))});
        }
    }

    qint64 totalRevenue() const
    {
        // The sum of the forecast, which makeRevenue() made equal to the budget's total expense.
        qint64 total = 0;
        for (const RevenueLine &line : m_revenue)
            total += line.cents;
        return total;
    }

    void writePlan()
    {
        // The law numbers rise in the order the laws were passed: plan, guidelines, amendment,
        // then the budget law kept in m_loaLaw.
        const int ppaLaw = int(m_random.between(980, 1040));
        const int ldoLaw = ppaLaw + int(m_random.between(20, 40));
        const int altLaw = ldoLaw + int(m_random.between(10, 25));
        // m_loaLaw is read later by writeBudget() and, as the start of the numbering of March's
        // laws, by writeBudgetChanges().
        m_loaLaw = altLaw + int(m_random.between(1, 5));
        // The day draws come after the law numbers; keeping this order keeps a seed's data.
        const QDate ppaDate(2013, 12, int(m_random.between(2, 13)));
        const QDate ldoDate(2014, 7, int(m_random.between(10, 25)));
        const QDate altDate(2014, 12, int(m_random.between(1, 10)));
        // Each call draws a gazette number, so the order of the calls below is part of what a seed
        // gives.
        const auto gazette = [this](const QDate &day) {
            return QStringLiteral("Diário Oficial dos Municípios de Mato Grosso do Sul nº %1, "
                                  "de %2")
                .arg(m_random.between(900, 1300))
                .arg(day.toString(QStringLiteral("dd/MM/yyyy")));
        };
        // The columns shared by the three law rows.
        const QStringList lawColumns{
            QStringLiteral("CODLEI"), QStringLiteral("MODULO"), QStringLiteral("TIPO_LANC"),
            QStringLiteral("LEI"),    QStringLiteral("DTLEI"),  QStringLiteral("VEICPUBL"),
            QStringLiteral("DTPUBL"), QStringLiteral("ANOINI"), QStringLiteral("ANOFIM"),
            QStringLiteral("VIGINI"), QStringLiteral("VIGFIM"), QStringLiteral("DTINIALT"),
            QStringLiteral("EMENTA")};

        section(QStringLiteral("Leis do plano plurianual e das diretrizes orçamentárias"));
        // Law 1: the plan for 2014 to 2017, published the day after it was passed.
        insert(QStringLiteral("PPA_CADASTRO"), lawColumns,
               {number(1), text(QStringLiteral("PPA")), text(QStringLiteral("NV")), number(ppaLaw),
                date(ppaDate), text(gazette(ppaDate.addDays(1))), date(ppaDate.addDays(1)),
                number(2014), number(2017), date(QDate(2014, 1, 1)), date(QDate(2017, 12, 31)),
                QStringLiteral("NULL"),
                text(QStringLiteral("Dispõe sobre o Plano Plurianual do Município de Fátima do "
                                    "Sul para o quadriênio 2014-2017."))});
        // Law 2: the guidelines for the fiscal year, published two days after.
        insert(QStringLiteral("PPA_CADASTRO"), lawColumns,
               {number(2), text(QStringLiteral("LDO")), text(QStringLiteral("NV")), number(ldoLaw),
                date(ldoDate), text(gazette(ldoDate.addDays(2))), date(ldoDate.addDays(2)),
                number(kFiscalYear), number(kFiscalYear), date(QDate(kFiscalYear, 1, 1)),
                date(QDate(kFiscalYear, 12, 31)), QStringLiteral("NULL"),
                text(QStringLiteral("Dispõe sobre as diretrizes para a elaboração da lei "
                                    "orçamentária de 2015."))});
        // Law 3: the amendment, in force from 1 January of the fiscal year; the included and
        // amending action rows point at it.
        insert(QStringLiteral("PPA_CADASTRO"), lawColumns,
               {number(3), text(QStringLiteral("ALT")), text(QStringLiteral("AL")), number(altLaw),
                date(altDate), text(gazette(altDate.addDays(1))), date(altDate.addDays(1)),
                number(2014), number(2017), date(QDate(kFiscalYear, 1, 1)),
                date(QDate(2017, 12, 31)), date(QDate(kFiscalYear, 1, 1)),
                text(QStringLiteral("Altera o Plano Plurianual 2014-2017: inclui a ação de "
                                    "aquisição de ambulâncias e revê as metas e os recursos da "
                                    "pavimentação de vias urbanas."))});

        section(QStringLiteral("Programas e ações"));
        // One TABPROGRAMA row per programme of every copy.
        for (const Programme &p : std::as_const(m_programmes))
            insert(QStringLiteral("TABPROGRAMA"),
                   {QStringLiteral("PROGRAMA"), QStringLiteral("NOME"), QStringLiteral("OBJETIVO")},
                   {text(p.code), text(p.name), text(p.objective)});
        // Keyed by the action code, so an action template used in several copies or programmes
        // gets one TABPROJATIV and one TABACAO row.
        QMap<QString, const ActionTemplate *> actionCodes;
        for (const PlanAction &a : std::as_const(m_actions))
            actionCodes.insert(a.action->projativ, a.action);
        for (const ActionTemplate *t : std::as_const(actionCodes)) {
            insert(QStringLiteral("TABPROJATIV"),
                   {QStringLiteral("PROJATIV"), QStringLiteral("NOME"), QStringLiteral("INDICADOR"),
                    QStringLiteral("UNIDADE")},
                   {text(t->projativ), text(t->name), text(t->indicator), text(t->unit)});
            // Each action code has a single sub-action "0001", the one DESDIS.ACAO uses.
            insert(QStringLiteral("TABACAO"),
                   {QStringLiteral("PROJATIV"), QStringLiteral("ACAO"), QStringLiteral("NOME")},
                   {text(t->projativ), text(QStringLiteral("0001")), text(t->name)});
        }

        section(QStringLiteral("Ações do plano (IDs dados pelo gerador da tabela)"));
        const QStringList actionColumns{
            QStringLiteral("CODLEI"),   QStringLiteral("TIPO_LANC"), QStringLiteral("EMPRESA"),
            QStringLiteral("PROGRAMA"), QStringLiteral("FUNCAO"),    QStringLiteral("SUBFUNCAO"),
            QStringLiteral("PROJATIV"), QStringLiteral("META1"),     QStringLiteral("META2"),
            QStringLiteral("META3"),    QStringLiteral("META4"),     QStringLiteral("ANO1"),
            QStringLiteral("ANO2"),     QStringLiteral("ANO3"),      QStringLiteral("ANO4")};
        // At most one action is Amended, the one in the first copy chosen by the catalog.
        const PlanAction *amended = nullptr;
        for (const PlanAction &a : std::as_const(m_actions)) {
            const bool included = a.launch == Launch::Included;
            // The enacted values are written, so an amended action's 'NV' row shows what the plan
            // law enacted.
            QStringList values{number(included ? 3 : 1),
                               text(included ? QStringLiteral("IN") : QStringLiteral("NV")),
                               number(a.entity),
                               text(a.programme),
                               text(a.action->function),
                               text(a.action->subfunction),
                               text(a.action->projativ)};
            for (qint64 target : a.enactedTargets)
                values << number(target);
            for (qint64 cents : a.enactedCents)
                values << money(cents);
            // The table's generator gives the ID; the script does not set it.
            insert(QStringLiteral("PPA_ACOES"), actionColumns, values);
            // Remembered so its amending row can be written after every 'NV' row exists.
            if (a.launch == Launch::Amended)
                amended = &a;
        }
        if (amended) {
            // The amendment points at the enacted action through its generated ID.
            const PlanAction &a = *amended;
            // The 'AL' row finds its original through a SELECT on the 'NV' row of the same entity,
            // programme and action code and stores that row's ID as ACAO_ORIGEM, with the values
            // in force for years 2 to 4.
            m_sql += QStringLiteral(
                         "INSERT INTO PPA_ACOES (CODLEI, TIPO_LANC, ACAO_ORIGEM, META2, META3, "
                         "META4, ANO2, ANO3, ANO4)\nSELECT 3, 'AL', A.ID, %1, %2, %3, %4, %5, %6 "
                         "FROM PPA_ACOES A\nWHERE A.TIPO_LANC = 'NV' AND A.EMPRESA = %7 AND "
                         "A.PROGRAMA = %8 AND A.PROJATIV = %9;\n")
                         .arg(number(a.targets[1]), number(a.targets[2]), number(a.targets[3]),
                              money(a.cents[1]), money(a.cents[2]), money(a.cents[3]),
                              number(a.entity), text(a.programme), text(a.action->projativ));
        }

        // Fiscal targets of the guidelines law, matching the budget.
        qint64 expense = 0, debtService = 0, nextYear = 0, yearAfter = 0;
        // The next two plan years sum the values in force of every action; the budget year sums
        // the budget lines.
        for (const PlanAction &a : std::as_const(m_actions)) {
            nextYear += a.cents[2];
            yearAfter += a.cents[3];
            for (const BudgetLine &line : a.lines) {
                expense += line.cents;
                // Lines of these two elements count as debt service.
                if (line.element == QLatin1String("3.2.90.21") ||
                    line.element == QLatin1String("4.6.90.71"))
                    debtService += line.cents;
            }
        }
        // Revenue of natures starting 1325, 1328 or 21 counts as financial revenue.
        qint64 financialRevenue = 0;
        for (const RevenueLine &line : std::as_const(m_revenue))
            if (line.nature.startsWith(QLatin1String("1325")) ||
                line.nature.startsWith(QLatin1String("1328")) ||
                line.nature.startsWith(QLatin1String("21")))
                financialRevenue += line.cents;
        const qint64 revenue = totalRevenue();
        // Primary result = non-financial revenue − non-financial expense: revenue 100, financial
        // revenue 5, expense 100 and debt service 3 give 95 − 97 = −2.
        const qint64 primary = (revenue - financialRevenue) - (expense - debtService);
        // The net consolidated debt is 2% to 8% of the revenue, truncated to whole hundreds of
        // reais.
        const qint64 debt = roundHundreds(revenue * m_random.between(20, 80) / 1000);
        section(QStringLiteral("Metas fiscais da LDO"));
        const QStringList metaColumns{QStringLiteral("ESP"), QStringLiteral("VCRRA"),
                                      QStringLiteral("VCRRA1"), QStringLiteral("VCRRA2")};
        // The same revenue and expense targets; the following two years take the plan's totals.
        insert(QStringLiteral("LDO_META"), metaColumns,
               {text(QStringLiteral("Receita Total")), money(revenue), money(nextYear),
                money(yearAfter)});
        insert(QStringLiteral("LDO_META"), metaColumns,
               {text(QStringLiteral("Despesa Total")), money(expense), money(nextYear),
                money(yearAfter)});
        insert(QStringLiteral("LDO_META"), metaColumns,
               {text(QStringLiteral("Resultado Primário ( I - II )")), money(primary),
                money(primary), money(primary)});
        // The nominal result is the primary result minus the debt service, the same in all three
        // years.
        insert(QStringLiteral("LDO_META"), metaColumns,
               {text(QStringLiteral("Resultado Nominal")), money(primary - debtService),
                money(primary - debtService), money(primary - debtService)});
        // The debt falls by one debt service each year.
        insert(QStringLiteral("LDO_META"), metaColumns,
               {text(QStringLiteral("Dívida Consolidada Líquida")), money(debt),
                money(debt - debtService), money(debt - 2 * debtService)});
        // Six bimester weights from 160 to 180, so the revenue spreads almost evenly.
        QList<qint64> weights;
        for (int bimester = 0; bimester < 6; ++bimester)
            weights << 160 + m_random.between(0, 20);
        // The six bimester targets add up to the total revenue exactly.
        const QList<qint64> bimesters = split(revenue, weights);
        QStringList bimColumns{QStringLiteral("ANO")};
        QStringList bimValues{number(kFiscalYear)};
        for (int bimester = 0; bimester < 6; ++bimester) {
            bimColumns << QStringLiteral("BIM0%1").arg(bimester + 1);
            bimValues << money(bimesters.at(bimester));
        }
        insert(QStringLiteral("LDO_METASBIM"), bimColumns, bimValues);
    }

    void writeBudget()
    {
        // The budget law's day is drawn before its section, after every draw of writePlan().
        const QDate loaDate(2014, 12, int(m_random.between(15, 22)));
        section(QStringLiteral("Lei orçamentária de 2015"));
        // PERCE is drawn as 10 to 30 whole units: 20 × 100 cents is written as 20.00.
        insert(QStringLiteral("PARAMORC"),
               {QStringLiteral("ID"), QStringLiteral("LEI"), QStringLiteral("DTLEI"),
                QStringLiteral("LOCAL_PUBLICACAO"), QStringLiteral("DTPUBLICACAO"),
                QStringLiteral("PERCE"), QStringLiteral("TAMORGAO")},
               {number(1), number(m_loaLaw), date(loaDate),
                text(QStringLiteral("DIÁRIO OFICIAL DOS MUNICÍPIOS DE MATO GROSSO DO SUL")),
                date(loaDate.addDays(1)), money(m_random.between(10, 30) * 100), number(2)});

        section(QStringLiteral("Receitas: rubricas, fichas e previsão"));
        // Every nature of the catalog, analytic or synthetic, even those no forecast line uses.
        for (const RevenueNature &nature : revenueNatures())
            insert(QStringLiteral("RECTAB"),
                   {QStringLiteral("CODRE"), QStringLiteral("TIPO"), QStringLiteral("NOMRE")},
                   {text(nature.code + QStringLiteral(".00")),
                    text(nature.analytic ? QStringLiteral("A") : QStringLiteral("S")),
                    text(nature.name.left(60))});
        for (const RevenueLine &line : std::as_const(m_revenue)) {
            // CODRE gets ".00" appended; COD_MS drops the dots: "1721.01.02" becomes "17210102".
            const QString code = line.nature + QStringLiteral(".00");
            const QString court = QString(line.nature).remove(QLatin1Char('.'));
            // RECDIS classifies the ficha; RECORC below holds its forecast amount.
            insert(QStringLiteral("RECDIS"),
                   {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODRE"),
                    QStringLiteral("COD_MS"), QStringLiteral("EXTRA"), QStringLiteral("FONGRUPO"),
                    QStringLiteral("FONCODIGO"), QStringLiteral("VINGRUPO"),
                    QStringLiteral("VINCODIGO")},
                   {number(line.ficha), number(line.entity), text(code), text(court),
                    text(QStringLiteral("N")), text(line.fund.group), text(line.fund.codigo),
                    text(line.fund.detail), text(QStringLiteral("000"))});
            insert(QStringLiteral("RECORC"),
                   {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODRE"),
                    QStringLiteral("TOTOR"), QStringLiteral("FONGRUPO"),
                    QStringLiteral("FONCODIGO"), QStringLiteral("VINGRUPO"),
                    QStringLiteral("VINCODIGO")},
                   {number(line.ficha), number(line.entity), text(code), money(line.cents),
                    text(line.fund.group), text(line.fund.codigo), text(line.fund.detail),
                    text(QStringLiteral("000"))});
        }

        section(QStringLiteral("Despesas: fichas e dotações"));
        // Every budget line of every action becomes a DESDIS and a DESORC row.
        for (const PlanAction &a : std::as_const(m_actions)) {
            const ActionTemplate &t = *a.action;
            // An organ code laid out as "PP.OO" gives power "PP" and organ "OO".
            const QString power = t.organ.left(2);
            const QString organ = t.organ.mid(3, 2);
            // CFPRO joins function, subfunction, programme and action code with dots.
            const QString cfpro = QStringLiteral("%1.%2.%3.%4")
                                      .arg(t.function, t.subfunction, a.programme, t.projativ);
            for (const BudgetLine &line : a.lines) {
                const QStringList parts = line.element.split(QLatin1Char('.'));
                // TIPO marks health (function 10, fund code 02: "SD"), "FM" (function 12, fund
                // code 10) and education (function 12, fund code 01 or 12: "EI" for subfunction
                // 365, else "EF"); any other line gets an empty mark, written as NULL.
                QString mark;
                if (t.function == QLatin1String("10") && line.fund.codigo == QLatin1String("02"))
                    mark = QStringLiteral("SD");
                else if (t.function == QLatin1String("12") &&
                         line.fund.codigo == QLatin1String("10"))
                    mark = QStringLiteral("FM");
                else if (t.function == QLatin1String("12") &&
                         (line.fund.codigo == QLatin1String("01") ||
                          line.fund.codigo == QLatin1String("12")))
                    mark = t.subfunction == QLatin1String("365") ? QStringLiteral("EI")
                                                                 : QStringLiteral("EF");
                // BALCO comes from the element's ledger in the catalog; DOTAC is the line's
                // appropriation.
                insert(QStringLiteral("DESDIS"),
                       {QStringLiteral("FICHA"),       QStringLiteral("EMPRESA"),
                        QStringLiteral("PODER"),       QStringLiteral("ORGAO"),
                        QStringLiteral("UNIDADE"),     QStringLiteral("CODLO"),
                        QStringLiteral("UNIDADE_TCE"), QStringLiteral("PROGRAMA"),
                        QStringLiteral("FUNCAO"),      QStringLiteral("SUBFUNCAO"),
                        QStringLiteral("PROJATIV"),    QStringLiteral("ACAO"),
                        QStringLiteral("CFPRO"),       QStringLiteral("CATEC"),
                        QStringLiteral("CATEGORIA"),   QStringLiteral("GRUPO"),
                        QStringLiteral("MODALIDADE"),  QStringLiteral("ELEMENTO"),
                        QStringLiteral("DESDOBRO"),    QStringLiteral("FONINDUSO"),
                        QStringLiteral("FONGRUPO"),    QStringLiteral("FONCODIGO"),
                        QStringLiteral("VINGRUPO"),    QStringLiteral("VINCODIGO"),
                        QStringLiteral("EXTRA"),       QStringLiteral("BALCO"),
                        QStringLiteral("DOTAC"),       QStringLiteral("TIPO")},
                       {number(line.ficha),
                        number(a.entity),
                        text(power),
                        text(organ),
                        text(QStringLiteral("01")),
                        text(power + organ + QStringLiteral("01")),
                        text(QStringLiteral("01")),
                        text(a.programme),
                        text(t.function),
                        text(t.subfunction),
                        text(t.projativ),
                        text(QStringLiteral("0001")),
                        text(cfpro),
                        text(line.element + QStringLiteral(".00")),
                        text(parts.at(0)),
                        text(parts.at(1)),
                        text(parts.at(2)),
                        text(parts.at(3)),
                        text(QStringLiteral("00")),
                        text(QStringLiteral("0")),
                        text(line.fund.group),
                        text(line.fund.codigo),
                        text(line.fund.detail),
                        text(QStringLiteral("000")),
                        text(QStringLiteral("N")),
                        text(element(line.element).ledger),
                        money(line.cents),
                        text(mark)});
                // The budget row of the same ficha, with the same classification and amount.
                insert(QStringLiteral("DESORC"),
                       {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"),
                        QStringLiteral("PROGRAMA"), QStringLiteral("FUNCAO"),
                        QStringLiteral("SUBFUNCAO"), QStringLiteral("PROJATIV"),
                        QStringLiteral("CATEGORIA"), QStringLiteral("GRUPO"),
                        QStringLiteral("MODALIDADE"), QStringLiteral("ELEMENTO"),
                        QStringLiteral("DOTAC"), QStringLiteral("FONINDUSO"),
                        QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                        QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")},
                       {number(line.ficha), number(a.entity), text(a.programme), text(t.function),
                        text(t.subfunction), text(t.projativ), text(parts.at(0)), text(parts.at(1)),
                        text(parts.at(2)), text(parts.at(3)), money(line.cents),
                        text(QStringLiteral("0")), text(line.fund.group), text(line.fund.codigo),
                        text(line.fund.detail), text(QStringLiteral("000"))});
            }
        }
    }

    void writeBankAccounts()
    {
        // One DESCON row and one DESCON_DETALHE row per account of m_accounts, in list order.
        section(QStringLiteral("Contas bancárias e caixa, com suas subcontas por fonte"));
        // CONTAD is the account's position in m_accounts plus one; payingAccount(),
        // revenueAccount() users, writeTransfers() and the payment sections compute the same
        // number.
        int subAccount = 0;
        for (const BankAccount &account : std::as_const(m_accounts)) {
            // A cash account has no bank branch, so its AGENCIA is empty and written as NULL.
            const bool cash = account.classification == QLatin1String("3");
            insert(
                QStringLiteral("DESCON"),
                {QStringLiteral("CONTA"), QStringLiteral("EMPRESA"), QStringLiteral("NOME"),
                 QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA_XML"),
                 QStringLiteral("DVAGENCIA_XML"), QStringLiteral("CONTA_XML"),
                 QStringLiteral("DV_CONTA_XML"), QStringLiteral("CLASSPI"), QStringLiteral("BALCO"),
                 QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                 QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")},
                {text(account.key), number(account.entity), text(account.name), text(account.bank),
                 text(cash ? QString() : account.branch + QLatin1Char('-') + account.branchDigit),
                 text(account.branch), text(account.branchDigit), text(account.number),
                 text(account.digit), text(account.classification), text(account.ledger),
                 text(account.fund.group), text(account.fund.codigo), text(account.fund.detail),
                 text(QStringLiteral("000"))});
            // Each account's one sub-account carries the account's own fund source.
            insert(QStringLiteral("DESCON_DETALHE"),
                   {QStringLiteral("CONTAD"), QStringLiteral("CONTA"), QStringLiteral("FONGRUPO"),
                    QStringLiteral("FONCODIGO"), QStringLiteral("VINGRUPO"),
                    QStringLiteral("VINCODIGO")},
                   {number(++subAccount), text(account.key), text(account.fund.group),
                    text(account.fund.codigo), text(account.fund.detail),
                    text(QStringLiteral("000"))});
        }
    }

    // The budget unit (DESDIS.CODLO: power, organ, unit) of an entity's first plan action, the
    // unit the executive's works are registered under.
    QString firstUnitOf(int entity) const
    {
        // Skips included actions and actions without lines; returns an empty string, written as
        // NULL, when the entity has no other action.
        for (const PlanAction &a : m_actions)
            if (a.entity == entity && !a.lines.isEmpty() && a.launch != Launch::Included)
                return a.action->organ.left(2) + a.action->organ.mid(3, 2) + QStringLiteral("01");
        return QString();
    }

    // The budget unit of a budget line (DESDIS.CODLO), as writeBudget() writes it.
    QString unitOfFicha(int ficha) const
    {
        // A linear search over every budget line; an unknown ficha gives an empty string.
        for (const PlanAction &a : m_actions)
            for (const BudgetLine &line : a.lines)
                if (line.ficha == ficha)
                    return a.action->organ.left(2) + a.action->organ.mid(3, 2) + QStringLiteral("01");
        return QString();
    }

    // ---- contracts of the month (CON)

    // The executive's budget lines of an element, in plan order.
    QList<BudgetLine> executiveLines(const QString &element) const
    {
        // Lines are returned as copies, in plan order, across all copies of the plan.
        QList<BudgetLine> found;
        for (const PlanAction &a : m_actions)
            if (a.entity == 1)
                for (const BudgetLine &line : a.lines)
                    if (line.element == element)
                        found << line;
        return found;
    }

    // Per unit of scale, three contracts the executive signs in March with commitments of March:
    // a paving work (tomada de preços) extended by 60 days and increased, a cleaning service
    // (pregão) decreased, and a purchase of stationery without bidding (dispensa). Suppliers,
    // works, contracts and commitments take codes of their own range (29xxxx) so that the other
    // sections keep theirs; the commitments are only those the contracts file reads.
    void writeContracts()
    {
        // Salt 29 gives this section draws of its own.
        DemoRandom random = sectionRandom(29);
        const QList<BudgetLine> works = executiveLines(QStringLiteral("4.4.90.51"));
        const QList<BudgetLine> services = executiveLines(QStringLiteral("3.3.90.39"));
        const QList<BudgetLine> materials = executiveLines(QStringLiteral("3.3.90.30"));
        // Each contract needs an executive budget line of its element; without one generation
        // stops here.
        if (works.isEmpty() || services.isEmpty() || materials.isEmpty())
            throw SicomError(QStringLiteral("Dados de demonstração sem dotação para os contratos."),
                             QStringLiteral("writeContracts"));

        section(QStringLiteral("Contratos assinados em março, aditamentos e seus empenhos"));
        static const char *const firms[] = {"CONSTRUÇÕES", "ENGENHARIA", "PAVIMENTAÇÃO", "OBRAS"};
        // Incremented before each use, so this section's commitments are 290001, 290002, ...
        int pkemp = 290000;
        // A supplier is written with a CPF and type "02" when a person, with a CNPJ and type "01"
        // when a firm; the document is drawn from this section's generator.
        auto supplier = [&](int codif, const QString &name, bool person) {
            insert(QStringLiteral("DESFOR"),
                   {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                    QStringLiteral("CODTIP"), QStringLiteral("CIDADE"), QStringLiteral("UF")},
                   {number(codif), text(name), text(person ? makeCpf(random) : makeCnpj(random)),
                    text(person ? QStringLiteral("02") : QStringLiteral("01")),
                    text(QStringLiteral("FÁTIMA DO SUL")), text(QStringLiteral("MS"))});
        };
        // One commitment (TPEM "OR") with NEMPG equal to PKEMP; a zero `work` writes CODOBRA as
        // NULL.
        auto commitment = [&](const BudgetLine &line, const QDate &day, qint64 cents, int codif,
                              const QString &contract, int work, const QString &historico) {
            ++pkemp;
            insert(QStringLiteral("DESPES"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"),
                    QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("CATEGORIA"),
                    QStringLiteral("GRUPO"), QStringLiteral("VADEM"), QStringLiteral("ANULA"),
                    QStringLiteral("CODIF"), QStringLiteral("PRODU"), QStringLiteral("CONTRATO"),
                    QStringLiteral("CODOBRA"), QStringLiteral("SUBEM")},
                   {number(pkemp), number(pkemp), number(line.ficha), date(day),
                    text(QStringLiteral("OR")), text(QStringLiteral("0")),
                    text(QStringLiteral("1")), money(cents), money(0), number(codif),
                    text(historico), text(contract), work ? number(work) : QStringLiteral("NULL"),
                    number(0)});
        };

        // Three contracts per unit of scale.
        for (int i = 0; i < m_scale; ++i) {
            // Instrument numbers 11, 12, 13 for the first unit, 14, 15, 16 for the second, and so
            // on.
            const int base = 11 + 3 * i;
            // Suppliers are codif + 1 to codif + 3: 2901 to 2903 for the first unit, 2904 to 2906
            // for the second.
            const int codif = 2900 + 3 * i;
            // One work per unit, 2900, 2901, ...; writeWorks() starts its high codes at 4000 + w
            // so they pass this range.
            const int work = 2900 + i;
            const QString ano = QString::number(kFiscalYear);
            // codigo(11) gives "0011/15" and processo(11) gives "000011/15".
            auto codigo = [&](int n) { return zeros(n, 4) + QStringLiteral("/15"); };
            auto processo = [&](int n) { return zeros(n, 6) + QStringLiteral("/15"); };
            // The street is drawn first and names both the work and its location.
            const QString street = random.pick(streets());

            // The paving work.
            const QString firm = random.pick(surnames()) + QLatin1Char(' ') +
                                 QString::fromUtf8(firms[i % 4]) + QStringLiteral(" LTDA");
            supplier(codif + 1, firm, false);
            const QString obra = QStringLiteral("PAVIMENTAÇÃO ASFÁLTICA DA ") + street.toUpper();
            // The work's value is 80000 to 200000 reais, truncated to whole reais.
            const qint64 obraCents = random.cents(8000000, 20000000) / 100 * 100;
            // The work is registered complete (budget unit of its commitment's line, unit of
            // measure, quantity, coordinates, place and inspector), as the analyser and COB
            // require; its own generator keeps the contracts' draws as they were.
            DemoRandom workRandom = sectionRandom(2900 + quint64(i));
            // Works cycle through the executive's work lines when the scale exceeds their number.
            const BudgetLine &workLine = works.at(i % works.size());
            insert(QStringLiteral("CADFISCAL"),
                   {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CPF")},
                   {number(work),
                    text(workRandom.pick(firstNames()) + QLatin1Char(' ') +
                         workRandom.pick(surnames())),
                    text(makeCpf(workRandom))});
            insert(QStringLiteral("CADOBRA"),
                   {QStringLiteral("SEQUENCIAL"), QStringLiteral("ANO"),
                    QStringLiteral("DESCRICAO"), QStringLiteral("CODLO"),
                    QStringLiteral("UNIDADE"), QStringLiteral("QUANT"),
                    QStringLiteral("LAT_INICIAL"), QStringLiteral("LONG_INICIAL"),
                    QStringLiteral("LOCALIZACAO"), QStringLiteral("BAIRRO"),
                    QStringLiteral("EMPRESA"), QStringLiteral("SITUACAO"), QStringLiteral("PRAZO")},
                   {number(work), number(kFiscalYear), text(obra.left(255)),
                    text(unitOfFicha(workLine.ficha)), text(QStringLiteral("12")),
                    number(workRandom.between(800, 9000)),
                    text(QStringLiteral("2222") + zeros(workRandom.between(0, 5999), 4)),
                    text(QStringLiteral("5430") + zeros(workRandom.between(0, 5999), 4)),
                    text(street), text(workRandom.pick(districts())), number(1),
                    text(QStringLiteral("EM ANDAMENTO")), number(180)});
            insert(QStringLiteral("CADOBRAFISCAL"),
                   {QStringLiteral("NUMOBRA"), QStringLiteral("NUMFISCAL")},
                   {number(work), number(work)});
            // Signed between 2 and 6 March, so the 180-day term, the amendments and the commitment
            // all follow it.
            const QDate signedOn(kFiscalYear, 3, int(random.between(2, 6)));
            // Subject "04", modality "06", sub-subject "99" and the work's number.
            contract(codigo(base), ano, codif + 1, QStringLiteral("04"), obra, signedOn,
                     signedOn.addDays(180), obraCents, processo(base), QStringLiteral("06"), {}, {},
                     {}, QStringLiteral("99"), work, base);
            // The extension is signed 8 to 14 days after the contract.
            const QDate extended = signedOn.addDays(int(random.between(8, 14)));
            // No value change; the new end is 240 days after signing, the 180 days of the contract
            // plus 60.
            amendment(codigo(base), QStringLiteral("00001/15"), extended, 0, signedOn.addDays(240),
                      QStringLiteral("PRORROGAÇÃO DO PRAZO EM 60 DIAS"));
            // 10% of the contract value, truncated to whole reais: 12345600 cents give 1234560 and
            // then 1234500.
            const qint64 increase = obraCents / 10 / 100 * 100;
            amendment(codigo(base), QStringLiteral("00002/15"),
                      extended.addDays(int(random.between(3, 7))), increase, {},
                      QStringLiteral("ACRÉSCIMO DE SERVIÇOS"));
            // A quarter of the contract is committed the day after signing.
            commitment(works.at(i % works.size()), signedOn.addDays(1), obraCents / 4, codif + 1,
                       codigo(base), work, QStringLiteral("1ª MEDIÇÃO: ") + obra);

            // The cleaning service.
            supplier(codif + 2,
                     random.pick(surnames()) + QStringLiteral(" SERVIÇOS DE LIMPEZA LTDA"), false);
            // The service is worth 36000 to 60000 reais, truncated to whole reais.
            const qint64 servicoCents = random.cents(3600000, 6000000) / 100 * 100;
            const QDate servicoOn(kFiscalYear, 3, int(random.between(9, 13)));
            // Runs twelve months less a day from its signing.
            contract(codigo(base + 1), ano, codif + 2, QStringLiteral("01"),
                     QStringLiteral("LIMPEZA E CONSERVAÇÃO DOS PRÉDIOS PÚBLICOS MUNICIPAIS"),
                     servicoOn, servicoOn.addMonths(12).addDays(-1), servicoCents,
                     processo(base + 1), QStringLiteral("13"), {}, {}, {}, {}, 0, base + 1);
            // A decrease of 5% of the value, written as a negative amount.
            amendment(codigo(base + 1), QStringLiteral("00001/15"),
                      servicoOn.addDays(int(random.between(10, 15))), -(servicoCents / 20), {},
                      QStringLiteral("SUPRESSÃO DE POSTO DE SERVIÇO"));
            // One twelfth of the year's value is committed two days after signing.
            commitment(services.at(i % services.size()), servicoOn.addDays(2), servicoCents / 12,
                       codif + 2, codigo(base + 1), 0,
                       QStringLiteral("LIMPEZA DOS PRÉDIOS PÚBLICOS, MARÇO"));

            // The stationery bought without bidding, from a person.
            const QString vendedor = uniqueNameFrom(random);
            supplier(codif + 3, vendedor, true);
            // Between 3000 and 7800 reais, not rounded.
            const qint64 papelCents = random.cents(300000, 780000);
            const QDate papelOn(kFiscalYear, 3, int(random.between(16, 20)));
            // A dispensation: modality "10", legal basis "01", with its justification and reason.
            contract(codigo(base + 2), ano, codif + 3, QStringLiteral("02"),
                     QStringLiteral("MATERIAL DE EXPEDIENTE PARA A SECRETARIA DE ADMINISTRAÇÃO"),
                     papelOn, papelOn.addMonths(3), papelCents, processo(base + 2),
                     QStringLiteral("10"), QStringLiteral("01"),
                     QStringLiteral("VALOR DENTRO DO LIMITE DO ART. 24, II, DA LEI 8.666/93"),
                     QStringLiteral("MENOR PREÇO ENTRE TRÊS ORÇAMENTOS"), {}, 0, base + 2);
            // The whole purchase is committed the day after signing.
            commitment(materials.at(i % materials.size()), papelOn.addDays(1), papelCents,
                       codif + 3, codigo(base + 2), 0, QStringLiteral("MATERIAL DE EXPEDIENTE"));
        }
    }

    QString uniqueNameFrom(DemoRandom &random)
    {
        // Unlike uniqueName(), this does not reject equal middle and last names; only the full
        // name must be new.
        for (;;) {
            const QString name = random.pick(firstNames()) + QLatin1Char(' ') +
                                 random.pick(surnames()) + QLatin1Char(' ') +
                                 random.pick(surnames());
            if (!m_names.contains(name)) {
                m_names.insert(name);
                return name;
            }
        }
    }

    void contract(const QString &codigo, const QString &ano, int codif, const QString &assunto,
                  const QString &objeto, const QDate &signedOn, const QDate &end, qint64 cents,
                  const QString &proclic, const QString &modalidade, const QString &fundamento,
                  const QString &justificativa, const QString &razao, const QString &subAssunto,
                  int work, int instrumento)
    {
        // Every contract is the executive's (EMPRESA 1), published the day after signing and in
        // force from the signing day; NPROLI is the instrument number followed by "/2015".
        insert(QStringLiteral("CONTRATOS"),
               {QStringLiteral("CODIGO"),
                QStringLiteral("ANO"),
                QStringLiteral("EMPRESA"),
                QStringLiteral("CODIF"),
                QStringLiteral("TIPO_CONTRATO"),
                QStringLiteral("TIPOCO"),
                QStringLiteral("OBJETO"),
                QStringLiteral("DTASSI"),
                QStringLiteral("DTPUBL"),
                QStringLiteral("VIGENI"),
                QStringLiteral("VIGENF"),
                QStringLiteral("VALCON"),
                QStringLiteral("NPROLI"),
                QStringLiteral("PROCLIC"),
                QStringLiteral("MODALIDADE_LIC"),
                QStringLiteral("FUNDAMENTACAOLEGAL"),
                QStringLiteral("JUSTIFICATIVA"),
                QStringLiteral("RAZAOESCOLHA"),
                QStringLiteral("NUM_INSTRCONTRATO"),
                QStringLiteral("TIPOCOOBRA"),
                QStringLiteral("NUMOBRA")},
               {text(codigo),
                text(ano),
                number(1),
                number(codif),
                text(QStringLiteral("P")),
                text(assunto),
                text(objeto),
                date(signedOn),
                date(signedOn.addDays(1)),
                date(signedOn),
                date(end),
                money(cents),
                text(QString::number(instrumento) + QStringLiteral("/2015")),
                text(proclic),
                text(modalidade),
                text(fundamento),
                text(justificativa),
                text(razao),
                text(QString::number(instrumento)),
                text(subAssunto),
                work ? number(work) : QStringLiteral("NULL")});
    }

    void amendment(const QString &contrato, const QString &termo, const QDate &day, qint64 cents,
                   const QDate &newEnd, const QString &motivo)
    {
        // Published the day after the amendment; an invalid `newEnd` writes DATAENCERRAMENTO as
        // NULL.
        insert(QStringLiteral("CONTRATOSADITAMENTO"),
               {QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("DTLAN"),
                QStringLiteral("VALOR"), QStringLiteral("DATAENCERRAMENTO"),
                QStringLiteral("DTPUBL"), QStringLiteral("MOTIVO")},
               {text(contrato), text(termo), date(day), money(cents), date(newEnd),
                date(day.addDays(1)), text(motivo)});
    }

    // ---- bids: a price-taking bid and an electronic auction of the executive homologated in
    // March, with their price survey, committee, bidders, price map, winners and legal opinion
    // (once per scale unit). Keys from 30001 on, so that they meet no other section's.

    struct DemoSupplier
    {
        // Bid suppliers use codes 30001 to 30005.
        int codif = 0;
        QString name;
        QString document; // CNPJ or CPF, with its punctuation
        bool company = true;
        // Drawn for the firms only; a person's stays empty and is written as NULL.
        QString stateRegistration;
    };

    struct DemoBidItem
    {
        QString product;
        qint64 quantity = 0;
        // Both the item's estimated price and, in VCADORC, every bidder's surveyed price.
        qint64 surveyCents = 0;   // surveyed average unit price
        QList<qint64> offerCents; // final unit price of each bidder, in the bid's order
        int winner = 0;           // position of the winning bidder
    };

    struct DemoMember
    {
        QString cpf;
        QString name;
        QString role; // MEMBROS.CARGO
    };

    struct DemoBid
    {
        // 30001 + 2u for the price-taking bid of scale unit u, 30002 + 2u for the auction.
        int numlic = 0;
        QString modality;      // CADLIC.LICIT
        QString courtModality; // CADLICITACAO.MODLIC
        QString object;
        QString payment;
        QDate opening;
        QDate publication;
        QDate judgement;
        QDate homologation;
        QDate survey;
        // Written to COMISSAO.TIPO.
        QString committeeKind; // 'P' permanent, 'E' auction team
        QString appointment;
        QList<int> bidders; // positions in the supplier list
        QList<DemoBidItem> items;
        QList<DemoMember> committee;
    };

    // The draws of this function must not change: writeAdhesions() calls it again on a fresh
    // generator of the same salt to get the very same suppliers.
    QList<DemoSupplier> makeBidSuppliers(DemoRandom &random) const
    {
        static const char *const kinds[] = {"COMERCIAL", "CONSTRUTORA", "DISTRIBUIDORA",
                                            "PAPELARIA"};
        QList<DemoSupplier> suppliers;
        for (int i = 0; i < 4; ++i) {
            DemoSupplier s;
            s.codif = 30001 + i;
            const QString surname = random.pick(surnames());
            // The kind words are plain ASCII, so fromLatin1 reads them unchanged.
            s.name = QString::fromLatin1(kinds[i]) + QLatin1Char(' ') + surname +
                     QStringLiteral(" LTDA");
            s.document = makeCnpj(random);
            s.stateRegistration = QString::number(random.between(280000000, 289999999));
            suppliers << s;
        }
        DemoSupplier person;
        person.codif = 30005;
        const QString first = random.pick(firstNames());
        const QString last = random.pick(surnames());
        person.name = first + QLatin1Char(' ') + last;
        person.document = makeCpf(random);
        person.company = false;
        suppliers << person;
        return suppliers;
    }

    // Each bidder offers 88% to 108% of the surveyed price; the winner is the lowest offer.
    DemoBidItem makeBidItem(DemoRandom &random, const QString &product, qint64 lowCents,
                            qint64 highCents, int bidders) const
    {
        DemoBidItem item;
        item.product = product;
        item.quantity = random.between(10, 400);
        item.surveyCents = random.cents(lowCents, highCents);
        for (int b = 0; b < bidders; ++b) {
            const qint64 percent = random.between(88, 108);
            // A survey price of 3000 cents offered at 95% gives 2850 cents.
            item.offerCents << item.surveyCents * percent / 100;
            // A tie keeps the earlier bidder, since only a strictly lower offer replaces the
            // winner.
            if (item.offerCents.last() < item.offerCents.at(item.winner))
                item.winner = b;
        }
        return item;
    }

    // Each member draws a CPF and two names; members are not checked against m_names.
    QList<DemoMember> makeCommittee(DemoRandom &random, const QStringList &roles) const
    {
        QList<DemoMember> members;
        for (const QString &role : roles) {
            DemoMember m;
            m.cpf = makeCpf(random);
            const QString first = random.pick(firstNames());
            const QString middle = random.pick(surnames());
            m.name = first + QLatin1Char(' ') + middle;
            m.role = role;
            members << m;
        }
        return members;
    }

    // Two bids per unit of scale, drawn in a fixed order: the price-taking bid and then the
    // auction, each with its items and committee.
    QList<DemoBid> makeBids(DemoRandom &random) const
    {
        QList<DemoBid> bids;
        for (int unit = 0; unit < m_scale; ++unit) {
            DemoBid tomada;
            tomada.numlic = 30001 + 2 * unit;
            tomada.modality = QStringLiteral("MAT / SERV - TOMADA");
            tomada.courtModality = QStringLiteral("TOM3");
            tomada.object = QStringLiteral("AQUISIÇÃO DE MATERIAL DE CONSTRUÇÃO PARA A "
                                           "MANUTENÇÃO DAS ESCOLAS MUNICIPAIS");
            tomada.payment = QStringLiteral("EM ATÉ 30 DIAS APÓS A ENTREGA E O ATESTE DA NOTA");
            tomada.survey = QDate(2015, 1, 20);
            tomada.opening = QDate(2015, 2, 9);
            tomada.publication = QDate(2015, 2, 10);
            tomada.judgement = QDate(2015, 3, 2);
            tomada.homologation = QDate(2015, 3, 12);
            tomada.committeeKind = QStringLiteral("P");
            // Four digits followed by the year.
            tomada.appointment = zeros(random.between(1, 999), 4) + QStringLiteral("2015");
            // Positions in the list of makeBidSuppliers(): the three first firms.
            tomada.bidders = {0, 1, 2};
            // Product codes that writeBids() registers in CADEST.
            tomada.items << makeBidItem(random, QStringLiteral("30.002"), 2800, 3600, 3)
                         << makeBidItem(random, QStringLiteral("30.003"), 1500, 2900, 3);
            tomada.committee =
                makeCommittee(random, {QStringLiteral("Presidente"), QStringLiteral("Membro"),
                                       QStringLiteral("Secretario")});
            bids << tomada;

            DemoBid pregao;
            pregao.numlic = 30002 + 2 * unit;
            pregao.modality = QStringLiteral("PREGÃO ELETRÔNICO");
            pregao.courtModality = QStringLiteral("PE01");
            pregao.object = QStringLiteral("REGISTRO DE PREÇOS PARA AQUISIÇÃO DE MATERIAL DE "
                                           "EXPEDIENTE E PISO PARA AS SECRETARIAS");
            pregao.payment = QStringLiteral("EM ATÉ 30 DIAS APÓS CADA ENTREGA");
            pregao.survey = QDate(2015, 2, 5);
            pregao.opening = QDate(2015, 2, 23);
            pregao.publication = QDate(2015, 2, 24);
            pregao.judgement = QDate(2015, 3, 10);
            pregao.homologation = QDate(2015, 3, 18);
            pregao.committeeKind = QStringLiteral("E");
            pregao.appointment = zeros(random.between(1, 999), 4) + QStringLiteral("2015");
            // The auction's bidders include the person at position 4.
            pregao.bidders = {0, 2, 3, 4};
            pregao.items << makeBidItem(random, QStringLiteral("30.001"), 1800, 2600, 4)
                         << makeBidItem(random, QStringLiteral("30.004"), 3200, 5900, 4)
                         << makeBidItem(random, QStringLiteral("30.005"), 90, 190, 4);
            pregao.committee =
                makeCommittee(random, {QStringLiteral("Pregoeiro"), QStringLiteral("Membro"),
                                       QStringLiteral("Membro")});
            bids << pregao;
        }
        return bids;
    }

    void writeBids()
    {
        // Salt 30; the suppliers are drawn first, so writeAdhesions() can replay them with the
        // same salt.
        DemoRandom random = sectionRandom(30);
        const QList<DemoSupplier> suppliers = makeBidSuppliers(random);
        const QList<DemoBid> bids = makeBids(random);
        // The executive's legal adviser signs every bid's legal opinion.
        const Person &legal = entityData(1).legal;

        section(QStringLiteral("Licitações homologadas em março: fornecedores e produtos"));
        // Each supplier is written with its certificates; the people get only the labour-debt one.
        for (const DemoSupplier &s : suppliers) {
            insert(QStringLiteral("DESFOR"),
                   {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                    QStringLiteral("CODTIP"), QStringLiteral("INEST"), QStringLiteral("CIDADE"),
                    QStringLiteral("UF")},
                   {number(s.codif), text(s.name), text(s.document),
                    text(s.company ? QStringLiteral("01") : QStringLiteral("02")),
                    text(s.stateRegistration), text(QStringLiteral("FÁTIMA DO SUL")),
                    text(QStringLiteral("MS"))});
            // Certificates: trade registration, INSS and FGTS of the firms; labour debts of all.
            struct Certificate
            {
                const char *type;
                bool firmsOnly;
                QDate issued;
                QDate valid;
            };
            // Type "05" has no validity date, written as NULL.
            const Certificate certificates[] = {
                {"05", true, QDate(2009, 5, 4), QDate()},
                {"01", true, QDate(2015, 1, 12), QDate(2015, 7, 11)},
                {"02", true, QDate(2015, 1, 26), QDate(2015, 2, 24).addMonths(2)},
                {"03", false, QDate(2015, 1, 30), QDate(2015, 7, 29)},
            };
            for (const Certificate &c : certificates) {
                // A certificate for firms only is skipped for the person supplier.
                if (c.firmsOnly && !s.company)
                    continue;
                insert(QStringLiteral("DESFORCRC"),
                       {QStringLiteral("CODIF"), QStringLiteral("TIPOCERT_TCE"),
                        QStringLiteral("DOCNUMCRC"), QStringLiteral("DATAEMICRC"),
                        QStringLiteral("DATAFIM")},
                       {number(s.codif), text(QString::fromLatin1(c.type)),
                        text(QString::number(random.between(1000000, 999999999))), date(c.issued),
                        date(c.valid)});
            }
        }
        // The products used by the bids' items and by the dispensations of writeAdhesions().
        const QList<QStringList> products{
            {QStringLiteral("30.001"),
             QStringLiteral("PAPEL SULFITE A4 75 G/M², RESMA COM 500 "
                            "FOLHAS"),
             QStringLiteral("UN")},
            {QStringLiteral("30.002"), QStringLiteral("CIMENTO PORTLAND CP II, SACO DE 50 KG"),
             QStringLiteral("UN")},
            {QStringLiteral("30.003"), QStringLiteral("TUBO DE PVC PARA ESGOTO, 100 MM"),
             QStringLiteral("M")},
            {QStringLiteral("30.004"), QStringLiteral("PISO CERÂMICO ANTIDERRAPANTE PEI 4"),
             QStringLiteral("M2")},
            {QStringLiteral("30.005"), QStringLiteral("CANETA ESFEROGRÁFICA AZUL"),
             QStringLiteral("UN")},
        };
        for (const QStringList &p : products)
            insert(QStringLiteral("CADEST"),
                   {QStringLiteral("CADPRO"), QStringLiteral("DISC1"), QStringLiteral("UNID1")},
                   {text(p.at(0)), text(p.at(1)), text(p.at(2))});

        for (const DemoBid &bid : bids) {
            // 30001 gives index 1 and process "000101/15"; 30002 gives 2.
            const int index = bid.numlic - 30000;
            const QString process = zeros(100 + index, 6) + QStringLiteral("/15");
            section(QStringLiteral("Licitação %1 (%2)").arg(process, bid.modality));
            // REGISTROPRECO is "S" only for the electronic auction, "N" for the price-taking bid.
            insert(QStringLiteral("CADLIC"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("LICIT"), QStringLiteral("NUMPRO"),
                    QStringLiteral("DATAE"), QStringLiteral("DTREAL"), QStringLiteral("DTHOM"),
                    QStringLiteral("DTPUB"), QStringLiteral("COMP"), QStringLiteral("EMPRESA"),
                    QStringLiteral("REGISTROPRECO"), QStringLiteral("ESPECIETCE"),
                    QStringLiteral("DISCR"), QStringLiteral("DISCR9"), QStringLiteral("PRAZOEX"),
                    QStringLiteral("PRAZOEXTP"), QStringLiteral("PROCLIC")},
                   {number(bid.numlic), text(bid.modality), number(index), date(bid.opening),
                    date(bid.judgement), date(bid.homologation), date(bid.publication),
                    text(QStringLiteral("3")), number(1),
                    text(bid.courtModality == QLatin1String("PE01") ? QStringLiteral("S")
                                                                    : QStringLiteral("N")),
                    text(QStringLiteral("2")), text(bid.object), text(bid.payment), number(30),
                    text(QStringLiteral("D")), text(process)});
            // The court's register of the bid, with its court modality.
            insert(QStringLiteral("CADLICITACAO"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("PROCLIC"),
                    QStringLiteral("NLICITACAO"), QStringLiteral("EMPRESA"),
                    QStringLiteral("MODLIC"), QStringLiteral("LICITACAO"), QStringLiteral("OBS")},
                   {number(bid.numlic), text(process), number(100 + index), number(1),
                    text(bid.courtModality), text(QString::number(index)), text(bid.object)});
            insert(QStringLiteral("PUBLICLIC"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("CODPUBL"), QStringLiteral("NROPUBL"),
                    QStringLiteral("DTPUB"), QStringLiteral("TIPOPUBL"), QStringLiteral("EDITAL")},
                   {number(bid.numlic), number(1), text(QString::number(random.between(800, 1500))),
                    date(bid.publication), text(QStringLiteral("Diário Oficial do Município")),
                    text(QStringLiteral("S"))});

            // Index 1 gives survey "30001/15".
            const QString survey = QStringLiteral("3") + zeros(index, 4) + QStringLiteral("/15");
            insert(QStringLiteral("CADORC"),
                   {QStringLiteral("NUMORC"), QStringLiteral("NUMLIC"), QStringLiteral("DTORC")},
                   {text(survey), number(bid.numlic), date(bid.survey)});
            // One PROLIC row per bidder, in the bid's order.
            for (int b : bid.bidders)
                insert(QStringLiteral("PROLIC"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("CODIF")},
                       {number(bid.numlic), number(suppliers.at(b).codif)});
            // Items are numbered from 1; ITEM, ITEM_AG, ITEMP and ITEMORC all take that number.
            for (int i = 0; i < bid.items.size(); ++i) {
                const DemoBidItem &item = bid.items.at(i);
                const int n = i + 1;
                insert(QStringLiteral("CADPROLIC"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("ITEM"), QStringLiteral("ITEM_AG"),
                        QStringLiteral("ITEMP"), QStringLiteral("CADPRO"), QStringLiteral("QUAN1"),
                        QStringLiteral("VAMED1"), QStringLiteral("ITEMORC")},
                       {number(bid.numlic), number(n), number(n), number(n), text(item.product),
                        number(item.quantity), money(item.surveyCents), number(n)});
                insert(QStringLiteral("ICADORC"),
                       {QStringLiteral("NUMORC"), QStringLiteral("ITEM"), QStringLiteral("QTD")},
                       {text(survey), number(n), number(item.quantity)});
                // The code of the winning bidder, written on every VCADORC row of the item.
                const int winner = suppliers.at(bid.bidders.at(item.winner)).codif;
                for (int b = 0; b < bid.bidders.size(); ++b) {
                    const int codif = suppliers.at(bid.bidders.at(b)).codif;
                    const qint64 offer = item.offerCents.at(b);
                    // The survey rows carry the surveyed price for each bidder, not their offers,
                    // which go to the proposal and final rows below.
                    insert(QStringLiteral("VCADORC"),
                           {QStringLiteral("NUMORC"), QStringLiteral("ITEM"),
                            QStringLiteral("CODIF"), QStringLiteral("VLRUNI"),
                            QStringLiteral("GANHOU"), QStringLiteral("VLRGANHOU")},
                           {text(survey), number(n), number(codif), money(item.surveyCents),
                            number(winner), money(item.surveyCents)});
                    // The total is the unit offer times the quantity, in cents, so no rounding
                    // happens.
                    insert(QStringLiteral("CADPRO_PROPOSTA"),
                           {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"),
                            QStringLiteral("CODIF"), QStringLiteral("ITEMP"),
                            QStringLiteral("ITEM"), QStringLiteral("LOTELIC"),
                            QStringLiteral("VAUN1"), QStringLiteral("VATO1")},
                           {number(bid.numlic), number(1), number(codif), number(n), number(n),
                            text(QStringLiteral("LOTE0001")), money(offer),
                            money(offer * item.quantity)});
                    // SUBEM is "1" only on the winner's row.
                    insert(QStringLiteral("CADPRO_FINAL"),
                           {QStringLiteral("NUMLIC"), QStringLiteral("ULT_SESSAO"),
                            QStringLiteral("CODIF"), QStringLiteral("ITEMP"),
                            QStringLiteral("SUBEM"), QStringLiteral("VAUNF"),
                            QStringLiteral("VATOF")},
                           {number(bid.numlic), number(1), number(codif), number(n),
                            text(b == item.winner ? QStringLiteral("1") : QStringLiteral("0")),
                            money(offer), money(offer * item.quantity)});
                }
            }

            // Each committee takes the bid's number as its code.
            const int committee = bid.numlic;
            insert(QStringLiteral("COMISSAO"),
                   {QStringLiteral("CODCOMISS"), QStringLiteral("TIPO"), QStringLiteral("PORTARIA"),
                    QStringLiteral("DATA")},
                   {number(committee), text(bid.committeeKind), text(bid.appointment),
                    date(QDate(2015, 1, 5))});
            for (const DemoMember &m : bid.committee)
                insert(QStringLiteral("MEMBROS"),
                       {QStringLiteral("CODCOMISS"), QStringLiteral("CPF"), QStringLiteral("CARGO"),
                        QStringLiteral("NOME")},
                       {number(committee), text(m.cpf), text(m.role), text(m.name)});
            insert(QStringLiteral("LICITCOMISS"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("CODCOMISS")},
                   {number(bid.numlic), number(committee)});
            // The opinion's ID is the bid's number; it is dated three days before the judgement.
            insert(QStringLiteral("PARECERLIC"),
                   {QStringLiteral("ID"), QStringLiteral("NUMLIC"), QStringLiteral("PARECER"),
                    QStringLiteral("PARECERDT"), QStringLiteral("PARECERRESP"),
                    QStringLiteral("PARECERRESPDOC"), QStringLiteral("PARECERRESPTPDOC")},
                   {number(bid.numlic), number(bid.numlic), text(QStringLiteral("J")),
                    date(bid.judgement.addDays(-3)), text(legal.name), text(legal.cpf),
                    text(QStringLiteral("C"))});
        }
    }

    // ---- the accounting diary's opening entry (the analyser stops a month of an entity that
    // never closed one)

    // The year's opening entry of each entity's diary in the court's chart (IE 0, on 1 January,
    // without key or event, as the opening lines are): the entities bring no balances into the
    // year (their accounts' SALDOINICIAL is zero), so the entry moves nothing.
    void writeDiaryOpening()
    {
        section(QStringLiteral("Diário: abertura do exercício"));
        // One zero-valued opening row per entity on 1 January.
        for (const EntityData &data : std::as_const(m_entities))
            insert(QStringLiteral("CONDIA_TCE"),
                   {QStringLiteral("UG"), QStringLiteral("DATAE"), QStringLiteral("IE"),
                    QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("HISTO")},
                   {number(data.entity.code), date(QDate(kFiscalYear, 1, 1)), number(0),
                    money(0), money(0), text(QStringLiteral("ABERTURA DO EXERCÍCIO"))});
    }

    // ---- accounting diary: the chart of accounts in the court's terms and the journal of the
    // month's entries (CONPLA_TCE, CONDIA_TCE) that PCT and LNC report

    struct ChartAccount
    {
        const char *balco;
        const char *title;
        const char *nature; // D_C: "D", "C" or "" (takes its branch's)
        const char *kind;   // "S" synthetic, "A" analytic
        const char *surplus; // IDENTIFICADOR_SUP_FINAN: "F", "P" or ""
    };

    // The court's chart accounts this section needs, built once.
    static const QList<ChartAccount> &diaryChart()
    {
        static const QList<ChartAccount> chart{
            {"100000000", "ATIVO", "D", "S", ""},
            {"110000000", "ATIVO CIRCULANTE", "D", "S", ""},
            {"111000000", "CAIXA E EQUIVALENTES DE CAIXA", "D", "S", ""},
            {"111100000", "CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL", "D", "S", ""},
            {"111110000", "CAIXA E EQUIVALENTES DE CAIXA EM MOEDA NACIONAL - CONSOLIDAÇÃO", "D",
             "S", ""},
            {"111110600", "BANCOS CONTA MOVIMENTO - DEMAIS CONTAS", "", "S", "F"},
            {"111110601", "BANCO DO BRASIL S/A - CONTA MOVIMENTO", "D", "A", "F"},
            {"120000000", "ATIVO NÃO CIRCULANTE", "D", "S", ""},
            {"123000000", "IMOBILIZADO", "D", "S", ""},
            {"123100000", "BENS MÓVEIS", "D", "S", ""},
            {"123110000", "BENS MÓVEIS - CONSOLIDAÇÃO", "D", "S", ""},
            {"123110100", "MÁQUINAS, APARELHOS, EQUIPAMENTOS E FERRAMENTAS", "D", "A", "P"},
            {"200000000", "PASSIVO E PATRIMÔNIO LÍQUIDO", "C", "S", ""},
            {"210000000", "PASSIVO CIRCULANTE", "C", "S", ""},
            {"213000000", "FORNECEDORES E CONTAS A PAGAR A CURTO PRAZO", "C", "S", ""},
            {"213100000", "FORNECEDORES E CONTAS A PAGAR NACIONAIS A CURTO PRAZO", "C", "S", ""},
            {"213110000", "FORNECEDORES E CONTAS A PAGAR NACIONAIS A CURTO PRAZO - CONSOLIDAÇÃO",
             "C", "S", ""},
            {"213110100", "FORNECEDORES NACIONAIS", "C", "A", "F"},
            {"600000000", "CONTROLES DA EXECUÇÃO DO PLANEJAMENTO E ORÇAMENTO", "C", "S", ""},
            {"620000000", "EXECUÇÃO DO ORÇAMENTO", "C", "S", ""},
            {"621000000", "EXECUÇÃO DA RECEITA", "C", "S", ""},
            {"621100000", "RECEITA A REALIZAR", "D", "A", ""},
            {"621200000", "RECEITA REALIZADA", "C", "A", ""},
            {"622000000", "EXECUÇÃO DA DESPESA", "C", "S", ""},
            {"622100000", "DISPONIBILIDADES DE CRÉDITO", "C", "S", ""},
            {"622110000", "CRÉDITO DISPONÍVEL", "C", "A", ""},
            {"622130000", "CRÉDITO UTILIZADO", "C", "S", ""},
            {"622130100", "CRÉDITO EMPENHADO A LIQUIDAR", "C", "A", ""},
        };
        // Returned by reference to the single list.
        return chart;
    }

    // The ancestors N1..N6 of a nine-digit account, by the levels 1.1.1.1.1.2.2 of the chart.
    static QStringList chartAncestors(const QString &balco)
    {
        // "111110601" gives 100000000, 110000000, 111000000, 111100000, 111110000 and 111110600.
        QStringList ancestors;
        for (int digits : {1, 2, 3, 4, 5, 7})
            ancestors << balco.left(digits).leftJustified(9, QLatin1Char('0'));
        return ancestors;
    }

    void writeAccountingDiary()
    {
        // Salt 17.
        DemoRandom random = sectionRandom(17);
        section(QStringLiteral("Plano de contas do TCE (PCASP)"));
        // Firebird's UPDATE OR INSERT ... MATCHING (BALCO) adds the account or overwrites the row
        // that has it, so running after another section that wrote the same account is harmless.
        // QString::arg takes at most nine arguments, so a second call fills %10 to %13.
        for (const ChartAccount &a : diaryChart()) {
            const QString balco = QString::fromLatin1(a.balco);
            const QStringList n = chartAncestors(balco);
            // Other sections may hold some of these accounts already.
            m_sql += QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, TITCO, D_C, TIPO, "
                                    "N1, N2, N3, N4, N5, N6, CODIGO_TCE, ENVIADO_TCE, "
                                    "IDENTIFICADOR_SUP_FINAN)\nVALUES (%1, %2, %3, %4, %5, %6, "
                                    "%7, %8, %9, %10, %11, %12, %13) MATCHING (BALCO);\n")
                         .arg(text(balco), text(QString::fromUtf8(a.title)),
                              text(QString::fromLatin1(a.nature)),
                              text(QString::fromLatin1(a.kind)), text(n.at(0)), text(n.at(1)),
                              text(n.at(2)), text(n.at(3)), text(n.at(4)))
                         .arg(text(n.at(5)), text(balco), text(QStringLiteral("01")),
                              text(QString::fromLatin1(a.surplus)));
        }

        // The month's entries of each entity: revenue collections (kind 3), commitments (kind
        // 2) and an asset incorporation of the event 5.R.006 (kind 3, keyed by CODIGO_PAT).
        section(QStringLiteral("Diário contábil do mês"));
        // The journal columns; CODIGO_PAT is set only by the asset entry.
        const QStringList columns{QStringLiteral("UG"),     QStringLiteral("DATAE"),
                                  QStringLiteral("BALCO"),  QStringLiteral("DEBIT"),
                                  QStringLiteral("CREDI"),  QStringLiteral("IE"),
                                  QStringLiteral("CHAVE"),  QStringLiteral("EVENTO"),
                                  QStringLiteral("CODIGO_PAT"), QStringLiteral("DISCRI")};
        // Every entry of this section falls in the month kClosedMonths.
        const int month = kClosedMonths;
        // One counter for all keys, so REC, EMP and BEM numbers never repeat.
        int entry = 0;
        // Each entry is two rows with the same key and event: the debit on `debit`, then the
        // credit on `credit`.
        auto post = [&](int entity, const QDate &day, int ie, const QString &chave,
                        const QString &evento, const QString &pat, const QString &debit,
                        const QString &credit, qint64 cents, const QString &history) {
            insert(QStringLiteral("CONDIA_TCE"), columns,
                   {number(entity), date(day), text(debit), money(cents), money(0), number(ie),
                    text(chave), text(evento), text(pat), text(history)});
            insert(QStringLiteral("CONDIA_TCE"), columns,
                   {number(entity), date(day), text(credit), money(0), money(cents), number(ie),
                    text(chave), text(evento), text(pat), text(history)});
        };
        // Per entity and unit of scale: three collections, three commitments and one asset
        // incorporation, seven entries or fourteen rows.
        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            for (int copy = 0; copy < m_scale; ++copy) {
                for (int i = 0; i < 3; ++i) {
                    // Days 2 to 27 exist in every month.
                    const QDate day(kFiscalYear, month, int(random.between(2, 27)));
                    const qint64 cents = random.cents(50000, 5000000);
                    const QString chave = QStringLiteral("REC%1").arg(++entry);
                    post(entity, day, 5, chave, QStringLiteral("1.R.001"), QString(),
                         QStringLiteral("621100000"), QStringLiteral("621200000"), cents,
                         QStringLiteral("ARRECADAÇÃO DA RECEITA - GUIA %1").arg(entry));
                }
                for (int i = 0; i < 3; ++i) {
                    const QDate day(kFiscalYear, month, int(random.between(2, 27)));
                    const qint64 cents = random.cents(20000, 2000000);
                    const QString chave = QStringLiteral("EMP%1").arg(++entry);
                    post(entity, day, 4, chave, QStringLiteral("2.R.001"), QString(),
                         QStringLiteral("622110000"), QStringLiteral("622130100"), cents,
                         QStringLiteral("EMPENHO DA DESPESA - NOTA %1").arg(entry));
                }
                const QDate day(kFiscalYear, month, int(random.between(2, 27)));
                const qint64 cents = random.cents(100000, 1500000);
                // The asset's key and its patrimony code share the entry number.
                ++entry;
                post(entity, day, 5, QStringLiteral("BEM%1").arg(entry), QStringLiteral("5.R.006"),
                     QStringLiteral("PAT%1").arg(entry), QStringLiteral("123110100"),
                     QStringLiteral("213110100"), cents,
                     QStringLiteral("INCORPORAÇÃO DE BEM PATRIMONIAL Nº %1").arg(entry));
            }
        }
    }

    // ---- carried-over commitments of 2014 and works of the executive (RSP, COB)

    // The executive's commitments of 2014 carried over into 2015, on an allotment of processed
    // and one of not processed payables, each with its classification of origin; by their
    // order, one in four processed and paid in March, one processed and unpaid, one not
    // processed liquidated and paid in March, one not processed untouched. The payments go
    // through payment orders allocated to the bank sub-account of the commitment's fund source.
    // Then the executive's works in progress, each with its inspector.
    void writeCarriedOverAndWorks()
    {
        // Salt 28, shared: writeWorks() draws after writeCarriedOver() from the same generator.
        DemoRandom random = sectionRandom(28);
        writeCarriedOver(random);
        writeWorks(random);
    }

    // The bank sub-account (DESCON_DETALHE.CONTAD, numbered in the order of m_accounts) and the
    // account key that pay an expense of `fund` for `entity`: the first account that is not
    // cash with that fund source.
    QPair<int, QString> payingAccount(int entity, const QString &fund) const
    {
        // The first non-cash account of the entity whose dotted fund matches; with the account
        // order of makeBankAccounts() that is the movement account for the main fund and the tied
        // account for the others.
        for (int i = 0; i < m_accounts.size(); ++i) {
            const BankAccount &a = m_accounts.at(i);
            if (a.entity == entity && a.classification != QLatin1String("3") &&
                a.fund.group + QLatin1Char('.') + a.fund.codigo + QLatin1Char('.') +
                        a.fund.detail ==
                    fund)
                return {i + 1, a.key};
        }
        // A fund the entity has no bank account for stops the generation.
        throw SicomError(QStringLiteral("Conta bancária sem a fonte de recurso nos dados de "
                                        "demonstração."),
                         fund);
    }

    void writeCarriedOver(DemoRandom &random)
    {
        // Only the executive has carried-over commitments.
        const int entity = 1;
        // Actions with lines and not included; a commitment draws its action from them.
        QList<const PlanAction *> actions;
        for (const PlanAction &a : std::as_const(m_actions))
            if (a.entity == entity && !a.lines.isEmpty() && a.launch != Launch::Included)
                actions << &a;
        // The fichas of the carried-over payables sit in the executive's first budget unit.
        const QString codlo = firstUnitOf(entity);

        section(QStringLiteral("Restos a pagar de 2014: fichas, credores e empenhos"));
        // Ficha 28001 holds the processed payables (BALCO 321110100, RPROC "S"), 28002 the
        // unprocessed ones (321120100, "N"); both have no appropriation.
        const int processada = 28001;
        const int naoProcessada = 28002;
        for (const int ficha : {processada, naoProcessada})
            insert(
                QStringLiteral("DESDIS"),
                {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("CODLO"),
                 QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                 QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("EXTRA"),
                 QStringLiteral("BALCO"), QStringLiteral("DOTAC"), QStringLiteral("RPROC")},
                {number(ficha), number(entity), text(codlo), text(QStringLiteral("1")),
                 text(QStringLiteral("00")), text(QStringLiteral("000")),
                 text(QStringLiteral("000")), text(QStringLiteral("N")),
                 text(ficha == processada ? QStringLiteral("321110100")
                                          : QStringLiteral("321120100")),
                 money(0), text(ficha == processada ? QStringLiteral("S") : QStringLiteral("N"))});

        static const char *const firms[] = {
            "CONSTRUTORA VALE DO IVINHEMA LTDA", "COMERCIAL DOURADENSE DE MATERIAIS LTDA",
            "AUTO PEÇAS FÁTIMA LTDA", "PAPELARIA E LIVRARIA CENTRAL LTDA"};
        // Creditors 28001 to 28004.
        const int firstCreditor = 28001;
        for (int i = 0; i < 4; ++i)
            insert(QStringLiteral("DESFOR"),
                   {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                    QStringLiteral("CODTIP"), QStringLiteral("CIDADE"), QStringLiteral("UF")},
                   {number(firstCreditor + i), text(QString::fromUtf8(firms[i])),
                    text(makeCnpj(random)), text(QStringLiteral("01")),
                    text(QStringLiteral("FÁTIMA DO SUL")), text(QStringLiteral("MS"))});

        // Eight commitments per unit of scale.
        const int count = 8 * m_scale;
        // The first commitment number is 100 to 200 and each following one rises by 1 to 9.
        int nempg = int(random.between(100, 200));
        int order = 0;
        for (int i = 0; i < count; ++i) {
            // Kind 0: processed and paid in March; 1: processed, unpaid; 2: not processed,
            // liquidated and paid in March; 3: not processed, untouched.
            const int kind = i % 4;
            const bool processed = kind < 2;
            const int pkemp = 28001 + i;
            nempg += int(random.between(1, 9));
            // Spreads the dates over 2014 from 1 February: with count 8, commitment 3 falls 112
            // days after it plus 0 to 18 days.
            const QDate datae =
                QDate(2014, 2, 1).addDays(i * 300 / count + random.between(0, 300 / count / 2));
            // Assumes the executive has at least one action with lines.
            const PlanAction &a = *actions.at(int(random.between(0, actions.size() - 1)));
            const BudgetLine &line = a.lines.at(int(random.between(0, a.lines.size() - 1)));
            const ActionTemplate &t = *a.action;
            const QString fund = line.fund.group + QLatin1Char('.') + line.fund.codigo +
                                 QLatin1Char('.') + line.fund.detail;
            // 500 to 20000 reais.
            const qint64 cents = random.cents(50000, 2000000);
            // One of the four creditors at random.
            const int codif = firstCreditor + int(random.between(0, 3));
            // The classification of origin (CFPRO_ANT, CATEC_ANT, CODLO_ANT) comes from the drawn
            // action and line; every second commitment has CODUNI_MS "01", the others NULL.
            insert(QStringLiteral("DESPES"),
                   {QStringLiteral("PKEMP"),      QStringLiteral("NEMPG"),
                    QStringLiteral("FICHA"),      QStringLiteral("DATAE"),
                    QStringLiteral("TPEM"),       QStringLiteral("CATEGORIA"),
                    QStringLiteral("GRUPO"),      QStringLiteral("VADEM"),
                    QStringLiteral("CODIF"),      QStringLiteral("PRODU"),
                    QStringLiteral("CFPRO_ANT"),  QStringLiteral("CATEC_ANT"),
                    QStringLiteral("CODLO_ANT"),  QStringLiteral("CODUNI_MS"),
                    QStringLiteral("ANO_RESTO"),  QStringLiteral("TPEM_RESTO"),
                    QStringLiteral("VAORIGINAL"), QStringLiteral("FRG"),
                    QStringLiteral("FRC"),        QStringLiteral("VINGRUPO"),
                    QStringLiteral("VINCODIGO"),  QStringLiteral("SUBEM")},
                   {number(pkemp),
                    number(nempg),
                    number(processed ? processada : naoProcessada),
                    date(datae),
                    text(QStringLiteral("OR")),
                    text(QStringLiteral("0")),
                    text(QStringLiteral("1")),
                    money(cents),
                    number(codif),
                    text(QStringLiteral("%1 - EXERCÍCIO DE 2014").arg(t.name.toUpper())),
                    text(QStringLiteral("%1.%2.%3.%4.0001")
                             .arg(t.function, t.subfunction, a.programme, t.projativ)),
                    text(line.element + QStringLiteral(".00")),
                    text(t.organ.left(2) + t.organ.mid(3, 2) + QStringLiteral("01")),
                    text(i % 2 == 0 ? QStringLiteral("01") : QString()),
                    text(QStringLiteral("2014")),
                    text(QStringLiteral("OR")),
                    money(cents),
                    text(line.fund.group),
                    text(line.fund.codigo),
                    text(line.fund.detail),
                    text(QStringLiteral("000")),
                    number(1)});

            // Processed: liquidated in 2014; not processed: liquidated in March when paid.
            const bool paid = kind == 0 || kind == 2;
            // Stays invalid for kind 1's alternative and kind 3, which then writes nothing more.
            QDate liquidation;
            // A processed payable was liquidated 5 to 25 days after its commitment, never after 30
            // December 2014.
            if (processed)
                liquidation = std::min(datae.addDays(random.between(5, 25)), QDate(2014, 12, 30));
            else if (paid)
                liquidation = QDate(2015, 3, int(random.between(2, 20)));
            // Kind 3 stops here with only its DESPES row.
            if (!liquidation.isValid())
                continue;
            // VAPAG is the full amount only for the kinds paid in March.
            insert(QStringLiteral("VIEWLIQ"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("DATAE"),
                    QStringLiteral("VADEM"), QStringLiteral("ANULA"), QStringLiteral("VAPAG"),
                    QStringLiteral("DOC")},
                   {number(pkemp), number(1), date(liquidation), money(cents), money(0),
                    money(paid ? cents : 0), text(QStringLiteral("NOTA FISCAL"))});
            insert(QStringLiteral("NOTA"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NOTA"),
                    QStringLiteral("SERIE"), QStringLiteral("DTLAN"), QStringLiteral("VALOR")},
                   {number(pkemp), number(1), text(number(random.between(1000, 99999))),
                    text(QStringLiteral("1")), date(liquidation), money(cents)});
            // Kind 1 stops after its liquidation and invoice.
            if (!paid)
                continue;

            // Paid in March, on or after the liquidation of the month.
            const int day = processed ? int(random.between(2, 27))
                                      : liquidation.day() + int(random.between(0, 8));
            const QDate payment(2015, 3, day);
            // Orders 28001, 28002, ... in the order the paid payables come.
            const int ordpg = 28001 + order++;
            const QPair<int, QString> account = payingAccount(entity, fund);
            // "85" followed by the order modulo 10000: order 28001 gives "858001".
            const QString cheque = QStringLiteral("85") + zeros(ordpg % 10000, 4);
            // The instalment is paid in full on the payment day.
            insert(QStringLiteral("DESSUB"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMLIQ"),
                    QStringLiteral("DATAE"), QStringLiteral("VADEM"), QStringLiteral("VAPAG"),
                    QStringLiteral("DTPAG")},
                   {number(pkemp), number(1), number(1), date(liquidation), money(cents),
                    money(cents), date(payment)});
            // One order per paid payable, for its whole amount.
            insert(
                QStringLiteral("ORDPAG"),
                {QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("EMPRESA"),
                 QStringLiteral("PRODU"), QStringLiteral("DTPAG"), QStringLiteral("VALOR"),
                 QStringLiteral("COMP")},
                {number(ordpg), number(ordpg), number(entity),
                 text(
                     QStringLiteral("PAGAMENTO DE RESTOS A PAGAR DE 2014 - EMPENHO %1").arg(nempg)),
                 date(payment), money(cents), text(QStringLiteral("S"))});
            insert(QStringLiteral("SUBORD"),
                   {QStringLiteral("ORDPG"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
                    QStringLiteral("VALOR")},
                   {number(ordpg), number(pkemp), number(1), money(cents)});
            // The cheque is drawn on the account and sub-account that keep the commitment's fund.
            insert(QStringLiteral("CHEQORD"),
                   {QStringLiteral("ORDPG"), QStringLiteral("CHEQORD"), QStringLiteral("CONTA"),
                    QStringLiteral("CONTAD"), QStringLiteral("CHEQN"), QStringLiteral("VALOR")},
                   {number(ordpg), number(1), text(account.second), number(account.first),
                    text(cheque), money(cents)});
            // The allocation repeats the order, account, sub-account and cheque; TIPODOCFINAN "2".
            insert(QStringLiteral("RATEIO_PAGAMENTO"),
                   {QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("PKEMP"),
                    QStringLiteral("NEMPG"), QStringLiteral("NUMSUB"), QStringLiteral("ITEM"),
                    QStringLiteral("EMPRESA"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"),
                    QStringLiteral("DESCO"), QStringLiteral("CONTA"), QStringLiteral("CONTAD"),
                    QStringLiteral("CHEQN"), QStringLiteral("TIPODOCFINAN")},
                   {number(ordpg), number(ordpg), number(pkemp), number(nempg), number(1),
                    number(1), number(entity), date(payment), money(cents), money(0),
                    text(account.second), number(account.first), text(cheque),
                    text(QStringLiteral("2"))});
            // The paying account's bank book debits the payment on its day.
            insert(QStringLiteral("ORDCAI"),
                   {QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
                    QStringLiteral("CREDI"), QStringLiteral("DEBIT"), QStringLiteral("NOME"),
                    QStringLiteral("COMPENSADO")},
                   {text(account.second), number(account.first), date(payment), money(0),
                    money(cents), text(QStringLiteral("PAGAMENTO DE RESTOS A PAGAR - CHEQUE ") + cheque),
                    text(QStringLiteral("S"))});
        }
    }

    void writeWorks(DemoRandom &random)
    {
        // Works are the executive's.
        const int entity = 1;
        static const char *const works[] = {"PAVIMENTAÇÃO ASFÁLTICA COM DRENAGEM DE ÁGUAS PLUVIAIS",
                                            "CONSTRUÇÃO DE CENTRO DE EDUCAÇÃO INFANTIL"};
        section(QStringLiteral("Obras em andamento e seus fiscais"));
        for (int w = 0; w < 2 * m_scale; ++w) {
            // 2801 to 2899, then past the contracts' works (2900 on, one per unit of scale).
            const int code = w < 99 ? 2801 + w : 4000 + w;
            // Eight draws per work in a fixed order: street, three names, CPF, latitude,
            // longitude, quantity, district, house number.
            const QString street = random.pick(streets());
            const QString name = random.pick(firstNames()) + QLatin1Char(' ') +
                                 random.pick(surnames()) + QLatin1Char(' ') +
                                 random.pick(surnames());
            const QString cpf = makeCpf(random);
            const QString latitude = QStringLiteral("2222") + zeros(random.between(0, 5999), 4);
            const QString longitude = QStringLiteral("5430") + zeros(random.between(0, 5999), 4);
            const qint64 quantity = random.between(800, 9000);
            const QString district = random.pick(districts());
            const QString houseNumber = QString::number(random.between(10, 2999));
            insert(QStringLiteral("CADFISCAL"),
                   {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CPF")},
                   {number(code), text(name), text(cpf)});
            // Even works are of 2015 with a term of 180, odd works of 2014 with 360.
            insert(QStringLiteral("CADOBRA"),
                   {QStringLiteral("SEQUENCIAL"), QStringLiteral("ANO"),
                    QStringLiteral("DESCRICAO"), QStringLiteral("UNIDADE"), QStringLiteral("QUANT"),
                    QStringLiteral("LAT_INICIAL"), QStringLiteral("LONG_INICIAL"),
                    QStringLiteral("LOCALIZACAO"), QStringLiteral("BAIRRO"),
                    QStringLiteral("EMPRESA"), QStringLiteral("SITUACAO"), QStringLiteral("PRAZO"),
                    QStringLiteral("CODLO")},
                   {number(code), number(w % 2 == 0 ? 2015 : 2014),
                    text(QString::fromUtf8(works[w % 2]) + QStringLiteral(" - ") + street),
                    text(QStringLiteral("12")), number(quantity), text(latitude), text(longitude),
                    text(street + QStringLiteral(", ") + houseNumber), text(district),
                    number(entity), text(QStringLiteral("EM ANDAMENTO")),
                    number(w % 2 == 0 ? 180 : 360), text(firstUnitOf(entity))});
            insert(QStringLiteral("CADOBRAFISCAL"),
                   {QStringLiteral("NUMOBRA"), QStringLiteral("NUMFISCAL")},
                   {number(code), number(code)});
        }
    }

    // ---- revenue of the month: receipts of January to March on the accounts of each revenue
    // item's fund source (the main source on two accounts), the executive's FUNDEB deduction
    // from the FPM and one annulment, with March's journal lines (RECEIT) that REC keys

    struct Receipt
    {
        int nlanc = 0;
        int entity = 0;
        int ficha = 0;
        qint64 cents = 0; // negative: a deduction or an annulment
        QDate day;
        QString history;
        int account = 0; // index in m_accounts
        int fichaDeduz = 0;
        int annuls = 0;
    };

    // The account of an entity that keeps a fund source: the movement account for the main
    // source (or the investment account, when `second`), the tied account for the others.
    int revenueAccount(int entity, const Fund &fund, bool second) const
    {
        // -1 means not found; the ledger separates movement and investment accounts from tied
        // ones.
        int main = -1;
        int investment = -1;
        for (int i = 0; i < m_accounts.size(); ++i) {
            const BankAccount &a = m_accounts.at(i);
            if (a.entity != entity || a.classification == QLatin1String("3"))
                continue;
            const bool sameFund = a.fund.group == fund.group && a.fund.codigo == fund.codigo &&
                                  a.fund.detail == fund.detail;
            if (!sameFund)
                continue;
            // A tied account with the fund is returned at once; movement and investment matches
            // are kept for the end.
            if (a.ledger == QLatin1String("311201"))
                main = i;
            else if (a.ledger == QLatin1String("311401"))
                investment = i;
            else
                return i;
        }
        // With `second`, the investment account when there is one, else the movement account; an
        // entity with neither, and no tied account, gets -1.
        return second && investment >= 0 ? investment : main;
    }

    void writeRevenueReceipts()
    {
        // Salt 18.
        DemoRandom random = sectionRandom(18);
        const int month = kClosedMonths;
        // The code of the FUNDEB deduction from the FPM.
        const QString deductionCode = QStringLiteral("9517.21.01.02");
        section(QStringLiteral("Receitas arrecadadas, dedução e anulação"));
        // The deduction's nature is registered before the ficha that uses it.
        insert(QStringLiteral("RECTAB"),
               {QStringLiteral("CODRE"), QStringLiteral("TIPO"), QStringLiteral("NOMRE")},
               {text(deductionCode), text(QStringLiteral("A")),
                text(QStringLiteral("DEDUÇÃO DE RECEITA PARA A FORMAÇÃO DO FUNDEB - FPM"))});

        QList<Receipt> receipts;
        // Receipt numbers start at 18000001.
        int nlanc = 18000000;
        // Queues a receipt and returns its index, so annulments and deductions can point back at
        // it.
        auto receipt = [&](int entity, int ficha, qint64 cents, const QDate &day,
                           const QString &history, int account) {
            Receipt r;
            r.nlanc = ++nlanc;
            r.entity = entity;
            r.ficha = ficha;
            r.cents = cents;
            r.day = day;
            r.history = history;
            r.account = account;
            receipts << r;
            return receipts.size() - 1;
        };

        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            QList<const RevenueLine *> lines;
            // Only lines whose fund the entity has an account for can be received.
            for (const RevenueLine &line : std::as_const(m_revenue))
                if (line.entity == entity && revenueAccount(entity, line.fund, false) >= 0)
                    lines << &line;
            // An entity with no such line gets no receipts.
            if (lines.isEmpty())
                continue;
            for (int copy = 0; copy < m_scale; ++copy) {
                // Four revenue items of the entity, each received in February and in March.
                for (int k = 0; k < 4; ++k) {
                    // Four items drawn at random, possibly the same one twice.
                    const RevenueLine &line = *lines.at(int(random.between(0, lines.size() - 1)));
                    const int account = revenueAccount(entity, line.fund, false);
                    const QString history =
                        QStringLiteral("ARRECADAÇÃO DA RECEITA %1").arg(line.nature);
                    // Each item is received once in the previous month and once in the month
                    // kClosedMonths.
                    receipt(entity, line.ficha, random.cents(10000, 2000000),
                            QDate(kFiscalYear, month - 1, int(random.between(2, 27))), history,
                            account);
                    receipt(entity, line.ficha, random.cents(10000, 2000000),
                            QDate(kFiscalYear, month, int(random.between(2, 27))), history,
                            account);
                }
                // The first item is also received on the investment account of its source.
                const RevenueLine &first = *lines.first();
                // The investment account when the entity has one for the first line's fund, else
                // the movement account.
                const int investment = revenueAccount(entity, first.fund, true);
                const int main = receipt(
                    entity, first.ficha, random.cents(10000, 2000000),
                    QDate(kFiscalYear, month, int(random.between(2, 27))),
                    QStringLiteral("ARRECADAÇÃO DA RECEITA %1").arg(first.nature), investment);
                // The annulment and the deduction happen once, for the executive's first unit of
                // scale only.
                if (entity != 1 || copy > 0)
                    continue;
                // The executive annuls a third of that receipt ...
                const int annulment =
                    receipt(entity, first.ficha, -(receipts.at(main).cents / 3),
                            receipts.at(main).day.addDays(1),
                            QStringLiteral("ANULAÇÃO DE RECEITA - LANÇAMENTO %1")
                                .arg(receipts.at(main).nlanc),
                            investment);
                // NLANC_ANULA names the annulled receipt.
                receipts[annulment].annuls = receipts.at(main).nlanc;
                // ... and withholds from the FPM the FUNDEB share (20%).
                for (const RevenueLine *line : std::as_const(lines)) {
                    // Only the FPM nature "1721.01.02" gets the deduction.
                    if (line->nature != QLatin1String("1721.01.02"))
                        continue;
                    const int account = revenueAccount(entity, line->fund, false);
                    const qint64 fpm = random.cents(1000000, 5000000);
                    const QDate day(kFiscalYear, month, int(random.between(2, 27)));
                    receipt(entity, line->ficha, fpm, day,
                            QStringLiteral("ARRECADAÇÃO DO FPM - 1º DECÊNDIO"), account);
                    // The deduction's ficha is 18000 plus the entity code, 18001 for the
                    // executive.
                    const int ficha = 18000 + entity;
                    insert(QStringLiteral("RECDIS"),
                           {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"),
                            QStringLiteral("CODRE"), QStringLiteral("COD_MS"),
                            QStringLiteral("EXTRA"), QStringLiteral("FONGRUPO"),
                            QStringLiteral("FONCODIGO"), QStringLiteral("VINGRUPO"),
                            QStringLiteral("VINCODIGO")},
                           {number(ficha), number(entity), text(deductionCode),
                            text(QStringLiteral("917210102")), text(QStringLiteral("N")),
                            text(line->fund.group), text(line->fund.codigo),
                            text(line->fund.detail), text(QStringLiteral("000"))});
                    // 20% of the FPM receipt as a negative amount: 3000000 cents give −600000, the
                    // same day and account.
                    const int deduction =
                        receipt(entity, ficha, -(fpm / 5), day,
                                QStringLiteral("DEDUÇÃO PARA FORMAÇÃO DO FUNDEB - FPM"), account);
                    // FICHADEDUZ names the FPM ficha the deduction applies to.
                    receipts[deduction].fichaDeduz = line->ficha;
                    // Only the first FPM line gets a deduction.
                    break;
                }
            }
        }

        const QStringList columns{QStringLiteral("NLANC"),      QStringLiteral("FICHA"),
                                  QStringLiteral("VAREC"),      QStringLiteral("DTLAN"),
                                  QStringLiteral("DTREC"),      QStringLiteral("HISTO"),
                                  QStringLiteral("CONTA"),      QStringLiteral("CONTAD"),
                                  QStringLiteral("FICHADEDUZ"), QStringLiteral("NLANC_ANULA")};
        const QStringList journal{QStringLiteral("UG"),     QStringLiteral("DATAE"),
                                  QStringLiteral("BALCO"),  QStringLiteral("DEBIT"),
                                  QStringLiteral("CREDI"),  QStringLiteral("IE"),
                                  QStringLiteral("CHAVE"),  QStringLiteral("EVENTO"),
                                  QStringLiteral("RECEIT"), QStringLiteral("DISCRI")};
        for (const Receipt &r : std::as_const(receipts)) {
            // CONTAD is the account's position plus one, as writeBankAccounts() numbered it;
            // text({}) leaves the optional columns null.
            insert(QStringLiteral("RECEIT"), columns,
                   {number(r.nlanc), number(r.ficha), money(r.cents), date(r.day), date(r.day),
                    text(r.history), text(m_accounts.at(r.account).key),
                    number(r.account + 1), r.fichaDeduz ? number(r.fichaDeduz) : text({}),
                    r.annuls ? number(r.annuls) : text({})});
            // The bank book of the day moves what the receipt moves (the analyser reconciles
            // both per date): a receipt is a credit, a deduction or an annulment a negative one.
            insert(QStringLiteral("ORDCAI"),
                   {QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
                    QStringLiteral("CREDI"), QStringLiteral("DEBIT"), QStringLiteral("NOME"),
                    QStringLiteral("COMPENSADO")},
                   {text(m_accounts.at(r.account).key), number(r.account + 1), date(r.day),
                    money(r.cents), money(0), text(r.history.left(60)), text(QStringLiteral("S"))});
            // Only receipts of the month kClosedMonths get journal lines; the previous month's
            // keep their RECEIT and bank-book rows only.
            if (r.day.month() != month)
                continue;
            // A receipt credits the revenue realised; a deduction or an annulment debits it.
            const bool entrada = r.cents > 0;
            // The journal amount is positive; the sign only picks which account is debited.
            const qint64 cents = entrada ? r.cents : -r.cents;
            const QString chave = QStringLiteral("RCT%1").arg(r.nlanc);
            const QString realizar = QStringLiteral("621100000");
            const QString realizada = QStringLiteral("621200000");
            insert(QStringLiteral("CONDIA_TCE"), journal,
                   {number(r.entity), date(r.day), text(entrada ? realizar : realizada),
                    money(cents), money(0), number(5), text(chave),
                    text(QStringLiteral("1.R.001")), number(r.nlanc), text(r.history)});
            insert(QStringLiteral("CONDIA_TCE"), journal,
                   {number(r.entity), date(r.day), text(entrada ? realizada : realizar), money(0),
                    money(cents), number(5), text(chave), text(QStringLiteral("1.R.001")),
                    number(r.nlanc), text(r.history)});
        }
    }

    // ---- price-registration adhesions and direct hiring: the electronic auction of the bids
    // section is a price registration (its document in force, its session and the bidders
    // present) whose price survey is the adhesion of the month; and a dispensation of the
    // executive homologated in March, with its ratification, committee, survey reserved on a
    // budget line and one hired supplier (once per scale unit). Keys from 31001 on.

    void writeAdhesions()
    {
        // Salt 31 for this section's own draws.
        DemoRandom random = sectionRandom(31);
        // The suppliers of the bids section, drawn again from that section's own generator.
        DemoRandom bidsRandom = sectionRandom(30);
        // Same suppliers, codes and documents as writeBids() wrote.
        const QList<DemoSupplier> suppliers = makeBidSuppliers(bidsRandom);

        // A budget line of the executive for consumables, else its first one.
        const BudgetLine *line = nullptr;
        for (const PlanAction &a : std::as_const(m_actions)) {
            if (a.entity != 1)
                continue;
            for (const BudgetLine &l : a.lines) {
                if (!line || (l.element.startsWith(QStringLiteral("3.3.90.30")) &&
                              !line->element.startsWith(QStringLiteral("3.3.90.30"))))
                    line = &l;
            }
        }

        section(QStringLiteral("Adesões a registro de preços e dispensas de março"));
        for (int unit = 0; unit < m_scale; ++unit) {
            // The auction 30002 + 2 unit registers prices until September 2016.
            const int registration = 30002 + 2 * unit;
            // The price-registration document of the auction, keyed 31001 + unit.
            insert(QStringLiteral("REGPRECODOC"),
                   {QStringLiteral("ID"), QStringLiteral("NUMLIC"), QStringLiteral("DTPRAZO"),
                    QStringLiteral("ULTIMA")},
                   {number(31001 + unit), number(registration), date(QDate(2016, 9, 17)),
                    text(QStringLiteral("S"))});
            // The auction's first session, on 10 March.
            insert(QStringLiteral("CADLIC_SESSAO"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("DTSESSAO")},
                   {number(registration), number(1), date(QDate(2015, 3, 10))});
            // Every bidder of the auction is present at session 1, copied from PROLIC rows that
            // writeBids() wrote earlier in the script.
            m_sql += QStringLiteral("INSERT INTO PROLICS (NUMLIC, SESSAO, CODIF) SELECT NUMLIC, 1, "
                                    "CODIF FROM PROLIC WHERE NUMLIC = %1;\n")
                         .arg(registration);

            // The dispensation: two items bought from one supplier.
            const int numlic = 31001 + 2 * unit;
            // Unit 0 gives process "000310/15".
            const QString process = zeros(310 + unit, 6) + QStringLiteral("/15");
            // The hired supplier cycles through the four firms, never the person.
            const DemoSupplier &supplier = suppliers.at(unit % 4);
            insert(QStringLiteral("CADLIC"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("LICIT"), QStringLiteral("NUMPRO"),
                    QStringLiteral("DATAE"), QStringLiteral("DTREAL"), QStringLiteral("DTHOM"),
                    QStringLiteral("DTPUB"), QStringLiteral("COMP"), QStringLiteral("EMPRESA"),
                    QStringLiteral("REGISTROPRECO"), QStringLiteral("ESPECIETCE"),
                    QStringLiteral("DISCR"), QStringLiteral("DETALHE"),
                    QStringLiteral("CHAMADAPUB"), QStringLiteral("PROCLIC")},
                   {number(numlic), text(QStringLiteral("DISPENSA")), number(31 + unit),
                    date(QDate(2015, 3, 3)), date(QDate(2015, 3, 6)), date(QDate(2015, 3, 9)),
                    date(QDate(2015, 3, 11)), text(QStringLiteral("3")), number(1),
                    text(QStringLiteral("N")), text(QStringLiteral("1")),
                    text(QStringLiteral("AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA A "
                                        "SECRETARIA DE SAÚDE")),
                    text(QStringLiteral("VALOR INFERIOR AO LIMITE DO ART. 24, II, DA LEI "
                                        "8.666/93")),
                    text(QStringLiteral("N")), text(process)});
            insert(QStringLiteral("CADLICITACAO"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("PROCLIC"),
                    QStringLiteral("NLICITACAO"), QStringLiteral("EMPRESA"),
                    QStringLiteral("MODLIC"), QStringLiteral("LICITACAO")},
                   {number(numlic), text(process), number(310 + unit), number(1),
                    text(QStringLiteral("DI01")), text(QString::number(31 + unit))});
            insert(QStringLiteral("PUBLICLIC"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("CODPUBL"), QStringLiteral("NROPUBL"),
                    QStringLiteral("DTPUB"), QStringLiteral("TIPOPUBL")},
                   {number(numlic), number(1), text(QString::number(random.between(800, 1500))),
                    date(QDate(2015, 3, 11)),
                    text(QStringLiteral("Diário Oficial do Município"))});
            insert(QStringLiteral("PROLIC"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("CODIF"), QStringLiteral("OBS")},
                   {number(numlic), number(supplier.codif),
                    text(QStringLiteral("MENOR PREÇO ENTRE OS ORÇAMENTOS APRESENTADOS"))});

            // Unit 0 gives survey "31001/15".
            const QString survey = QStringLiteral("3") + zeros(1001 + 2 * unit, 4) +
                                   QStringLiteral("/15");
            insert(QStringLiteral("CADORC"),
                   {QStringLiteral("NUMORC"), QStringLiteral("NUMLIC"), QStringLiteral("DTORC")},
                   {text(survey), number(numlic), date(QDate(2015, 3, 2))});
            // Paper and pens, products registered by writeBids().
            const QStringList products{QStringLiteral("30.001"), QStringLiteral("30.005")};
            for (int i = 0; i < products.size(); ++i) {
                const int n = i + 1;
                const qint64 quantity = random.between(5, 40);
                // The paper costs 19 to 25 reais, the pens 0.90 to 1.80.
                const qint64 surveyCents = i == 0 ? random.cents(1900, 2500)
                                                  : random.cents(90, 180);
                // The offer is 90% to 99% of the survey price.
                const qint64 offer = surveyCents * random.between(90, 99) / 100;
                insert(QStringLiteral("CADPROLIC"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("ITEM"), QStringLiteral("ITEM_AG"),
                        QStringLiteral("ITEMP"), QStringLiteral("CADPRO"), QStringLiteral("QUAN1"),
                        QStringLiteral("VAMED1"), QStringLiteral("ITEMORC")},
                       {number(numlic), number(n), number(n), number(n), text(products.at(i)),
                        number(quantity), money(surveyCents), number(n)});
                insert(QStringLiteral("ICADORC"),
                       {QStringLiteral("NUMORC"), QStringLiteral("ITEM"), QStringLiteral("QTD")},
                       {text(survey), number(n), number(quantity)});
                insert(QStringLiteral("VCADORC"),
                       {QStringLiteral("NUMORC"), QStringLiteral("ITEM"), QStringLiteral("CODIF"),
                        QStringLiteral("VLRUNI"), QStringLiteral("GANHOU"),
                        QStringLiteral("VLRGANHOU")},
                       {text(survey), number(n), number(supplier.codif), money(surveyCents),
                        number(supplier.codif), money(surveyCents)});
                // The survey's reservation on a budget line is written only when the executive has
                // some line.
                if (line)
                    insert(QStringLiteral("ICADORC_FIC"),
                           {QStringLiteral("NUMORC"), QStringLiteral("ITEM"),
                            QStringLiteral("FICHA"), QStringLiteral("VALOR"), QStringLiteral("QTD")},
                           {text(survey), number(n), number(line->ficha),
                            money(surveyCents * quantity), number(quantity)});
                insert(QStringLiteral("CADPRO_PROPOSTA"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("SESSAO"), QStringLiteral("CODIF"),
                        QStringLiteral("ITEMP"), QStringLiteral("ITEM"), QStringLiteral("LOTELIC"),
                        QStringLiteral("VAUN1"), QStringLiteral("VATO1")},
                       {number(numlic), number(1), number(supplier.codif), number(n), number(n),
                        text(QStringLiteral("LOTE0001")), money(offer), money(offer * quantity)});
                insert(QStringLiteral("CADPRO_FINAL"),
                       {QStringLiteral("NUMLIC"), QStringLiteral("ULT_SESSAO"),
                        QStringLiteral("CODIF"), QStringLiteral("ITEMP"), QStringLiteral("SUBEM"),
                        QStringLiteral("VAUNF"), QStringLiteral("VATOF")},
                       {number(numlic), number(1), number(supplier.codif), number(n),
                        text(QStringLiteral("1")), money(offer), money(offer * quantity)});
            }

            // The committee that conducted it: a president and a member.
            const int committee = numlic;
            // The committee code is the dispensation's number.
            insert(QStringLiteral("COMISSAO"),
                   {QStringLiteral("CODCOMISS"), QStringLiteral("TIPO"), QStringLiteral("PORTARIA"),
                    QStringLiteral("DATA")},
                   {number(committee), text(QStringLiteral("P")),
                    text(zeros(random.between(1, 999), 4) + QStringLiteral("2015")),
                    date(QDate(2015, 1, 5))});
            for (const DemoMember &m :
                 makeCommittee(random, {QStringLiteral("Presidente"), QStringLiteral("Membro")}))
                insert(QStringLiteral("MEMBROS"),
                       {QStringLiteral("CODCOMISS"), QStringLiteral("CPF"), QStringLiteral("CARGO"),
                        QStringLiteral("NOME")},
                       {number(committee), text(m.cpf), text(m.role), text(m.name)});
            insert(QStringLiteral("LICITCOMISS"),
                   {QStringLiteral("NUMLIC"), QStringLiteral("CODCOMISS")},
                   {number(numlic), number(committee)});
        }
    }

    // ---- commitments (empenhos) of March and their annulments, which EMP and ANL report
    // (DESFOR, CADOBRA, DESPES and their journal lines in CONDIA_TCE). Keys of their own ranges,
    // so that other sections' rows never collide with them: creditors 19001.., works 1901..,
    // PKEMP 40001.. (five digits, so that a liquidation's number, PKEMP followed by its number
    // within the commitment, fits the court's six); commitment numbers count per entity and skip
    // 2900-2999.

    struct Commitment
    {
        // `number` is the commitment number (NEMPG); a reinforcement or annulment reuses its
        // commitment's number under a new PKEMP.
        qint64 pkemp = 0;
        int number = 0;
    };

    void writeCommitments()
    {
        // Salt 19.
        DemoRandom random = sectionRandom(19);
        section(QStringLiteral("Credores, obras e empenhos do mês com suas anulações"));

        struct Creditor
        {
            int codif;
            QString name;
            QString document;
            QString kind; // CODTIP: "01" company, "02" person
        };
        QList<Creditor> creditors;
        // Four firms, 19001 to 19004, then two people, 19005 and 19006.
        const QStringList companies{QStringLiteral("COMERCIAL PANTANEIRA LTDA"),
                                    QStringLiteral("CONSTRUTORA SERRA DE MARACAJU LTDA"),
                                    QStringLiteral("PAPELARIA E INFORMÁTICA BOM JESUS EIRELI"),
                                    QStringLiteral("AUTO POSTO RIO VERDE LTDA")};
        for (const QString &name : companies)
            creditors << Creditor{19001 + int(creditors.size()), name, makeCnpj(random),
                                  QStringLiteral("01")};
        for (int i = 0; i < 2; ++i) {
            const QString first = random.pick(firstNames());
            const QString middle = random.pick(surnames());
            const QString last = random.pick(surnames());
            creditors << Creditor{19001 + int(creditors.size()),
                                  first + QLatin1Char(' ') + middle + QLatin1Char(' ') + last,
                                  makeCpf(random), QStringLiteral("02")};
        }
        for (const Creditor &c : creditors)
            insert(QStringLiteral("DESFOR"),
                   {QStringLiteral("CODIF"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
                    QStringLiteral("CODTIP")},
                   {number(c.codif), text(c.name), text(c.document), text(c.kind)});
        // company(i) cycles through the four firms and person(i) through the two people.
        const auto company = [&](int i) { return creditors.at(i % 4).codif; };
        const auto person = [&](int i) { return creditors.at(4 + i % 2).codif; };

        const QStringList despesColumns{
            QStringLiteral("PKEMP"),  QStringLiteral("NEMPG"),   QStringLiteral("FICHA"),
            QStringLiteral("DATAE"),  QStringLiteral("TPEM"),    QStringLiteral("CATEGORIA"),
            QStringLiteral("GRUPO"),  QStringLiteral("VADEM"),   QStringLiteral("REFORCO"),
            QStringLiteral("PKEMPA"), QStringLiteral("CODIF"),   QStringLiteral("PRODU"),
            QStringLiteral("PROC"),   QStringLiteral("PROCLIC"), QStringLiteral("CODOBRA"),
            QStringLiteral("LICIT"),  QStringLiteral("SUBEM")};
        const QStringList diaryColumns{QStringLiteral("UG"),    QStringLiteral("DATAE"),
                                       QStringLiteral("BALCO"), QStringLiteral("DEBIT"),
                                       QStringLiteral("CREDI"), QStringLiteral("IE"),
                                       QStringLiteral("CHAVE"), QStringLiteral("EVENTO"),
                                       QStringLiteral("PKEMP"), QStringLiteral("DISCRI")};
        // Incremented before use, so PKEMP starts at 40001.
        qint64 nextKey = 40000;
        // Works start at 1901.
        int nextWork = 1900;
        const int month = kClosedMonths;

        // One DESPES row; its journal lines when it is a commitment or an annulment (an
        // annulment reverses the commitment's accounts).
        auto despes = [&](int entity, const Commitment &c, int ficha, const QDate &day,
                          const QString &kind, qint64 cents, const QString &reforco, qint64 pkempa,
                          int codif, const QString &description, const QString &proclic, int work,
                          const QString &licit) {
            // The two characters of `kind` fill CATEGORIA and GRUPO: "01" gives "0" and "1"; PROC
            // is a random six-digit number.
            insert(QStringLiteral("DESPES"), despesColumns,
                   {number(c.pkemp), number(c.number), number(ficha), date(day),
                    text(QStringLiteral("OR")), text(kind.left(1)), text(kind.mid(1, 1)),
                    money(cents), text(reforco), pkempa ? number(pkempa) : QStringLiteral("NULL"),
                    number(codif), text(description), text(zeros(random.between(100, 9999), 6)),
                    text(proclic), work ? number(work) : QStringLiteral("NULL"), text(licit),
                    number(1)});
            // Reinforcements and zero amounts get no journal lines and are not remembered for the
            // liquidations.
            if (reforco == QLatin1String("S") || cents == 0)
                return;
            // Commitments and annulments both go into m_commitments, in writing order; annulments
            // are negative and name their commitment in pkempa.
            m_commitments.append({entity, c.pkemp, c.number, ficha, day, cents, codif, pkempa});
            const bool annulment = cents < 0;
            const QString chave = QStringLiteral("EMP19-%1").arg(c.pkemp);
            const QString debit =
                annulment ? QStringLiteral("622130100") : QStringLiteral("622110000");
            const QString credit =
                annulment ? QStringLiteral("622110000") : QStringLiteral("622130100");
            const QString event = annulment ? QStringLiteral("2.R.002") : QStringLiteral("2.R.001");
            const QString history = (annulment ? QStringLiteral("ANULAÇÃO DO EMPENHO Nº %1")
                                               : QStringLiteral("EMPENHO DA DESPESA Nº %1"))
                                        .arg(c.number);
            // The journal amount is positive; an annulment swaps the accounts and uses event
            // 2.R.002.
            const qint64 amount = annulment ? -cents : cents;
            insert(QStringLiteral("CONDIA_TCE"), diaryColumns,
                   {number(entity), date(day), text(debit), money(amount), money(0), number(4),
                    text(chave), text(event), number(c.pkemp), text(history)});
            insert(QStringLiteral("CONDIA_TCE"), diaryColumns,
                   {number(entity), date(day), text(credit), money(0), money(amount), number(4),
                    text(chave), text(event), number(c.pkemp), text(history)});
        };

        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            // Lines a commitment may use; work lines are kept apart.
            QList<const BudgetLine *> lines;
            QList<const BudgetLine *> workLines;
            for (const PlanAction &a : std::as_const(m_actions)) {
                if (a.entity != entity)
                    continue;
                for (const BudgetLine &line : a.lines) {
                    // Works are committed only with their work; the lines of earlier years'
                    // balances (ledger 3211, as pensions are booked) carry carried-over
                    // commitments only.
                    if (line.element.startsWith(QLatin1String("4.4")))
                        workLines << &line;
                    else if (line.element != QLatin1String("3.1.90.01"))
                        lines << &line;
                }
            }
            // An entity with no ordinary line gets no commitments.
            if (lines.isEmpty())
                continue;
            // Without work lines, a work is paid from an ordinary line.
            if (workLines.isEmpty())
                workLines = lines;
            // Numbers count per entity from 1.
            int nextNumber = 0;
            auto next = [&] {
                // Number 2900 jumps to 3000, so these never meet the 2900 to 2999 range.
                if (++nextNumber == 2900)
                    nextNumber = 3000;
                return Commitment{++nextKey, nextNumber};
            };
            auto pickLine = [&](const QList<const BudgetLine *> &from) {
                return from.at(int(random.between(0, from.size() - 1)));
            };
            // A share of the line's appropriation, in whole cents: 0.5% to 3%.
            auto share = [&](const BudgetLine *line) {
                // 0.5% to 3% of the line, at least 100 reais: a line of 1000000 cents drawn at 20
                // gives 20000.
                return std::max<qint64>(10000, line->cents * random.between(5, 30) / 1000);
            };
            auto day = [&](int low, int high) {
                // A day of the month kClosedMonths.
                return QDate(kFiscalYear, month, int(random.between(low, high)));
            };
            // A process number from 000001/15 to 000199/15.
            auto proclic = [&] { return zeros(random.between(1, 199), 6) + QStringLiteral("/15"); };

            // Each unit of scale writes five valued commitments in a fixed order (ordinary,
            // estimated, global, work, partly annulled); writeLiquidations() relies on that order
            // through i % 5.
            for (int copy = 0; copy < m_scale; ++copy) {
                // Ordinary, by dispensation.
                const BudgetLine *line = pickLine(lines);
                despes(entity, next(), line->ficha, day(2, 27), QStringLiteral("01"), share(line),
                       QStringLiteral("N"), 0, company(copy), element(line->element).name.toUpper(),
                       QString(), 0, QStringLiteral("DISPENSA"));

                // Estimated, by auction.
                line = pickLine(lines);
                despes(entity, next(), line->ficha, day(2, 27), QStringLiteral("02"), share(line),
                       QStringLiteral("N"), 0, company(copy + 1),
                       QStringLiteral("ESTIMATIVO - ") + element(line->element).name.toUpper(),
                       proclic(), 0, QStringLiteral("PREGÃO PRESENCIAL"));

                // Global, reinforced in the month; a second reinforcement left at zero.
                line = pickLine(lines);
                // The global commitment's number is reused by its reinforcement.
                const Commitment global = next();
                // Days 2 to 12, so the reinforcement 11 to 15 days later stays within the month.
                const QDate globalDay = day(2, 12);
                despes(entity, global, line->ficha, globalDay, QStringLiteral("03"), share(line),
                       QStringLiteral("N"), 0, person(copy),
                       QStringLiteral("GLOBAL - ") + element(line->element).name.toUpper(),
                       QString(), 0, QStringLiteral("OUTRO NÃO APLICÁVEL"));
                // A reinforcement of the month keeps no value: the court's analyser refuses
                // valued reinforcements inside the month (the global commitment is raised by
                // its own amount instead).
                despes(entity, Commitment{++nextKey, global.number}, line->ficha,
                       globalDay.addDays(int(random.between(11, 15))), QStringLiteral("03"), 0,
                       QStringLiteral("S"), global.pkemp, person(copy),
                       QStringLiteral("REFORÇO SEM VALOR"), QString(), 0,
                       QStringLiteral("OUTRO NÃO APLICÁVEL"));

                // A public work of the entity, by price taking.
                const int work = ++nextWork;
                // The work's register is written before its commitment, under the budget unit of
                // the line that pays for it.
                line = pickLine(workLines);
                // Registered complete, under the unit of the line that pays for it and with its
                // inspector, as the analyser and the works register file COB require.
                insert(QStringLiteral("CADFISCAL"),
                       {QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CPF")},
                       {number(work),
                        text(random.pick(firstNames()) + QLatin1Char(' ') +
                             random.pick(surnames())),
                        text(makeCpf(random))});
                insert(QStringLiteral("CADOBRAFISCAL"),
                       {QStringLiteral("NUMOBRA"), QStringLiteral("NUMFISCAL")},
                       {number(work), number(work)});
                insert(QStringLiteral("CADOBRA"),
                       {QStringLiteral("SEQUENCIAL"), QStringLiteral("NUMERO"),
                        QStringLiteral("ANO"), QStringLiteral("DESCRICAO"),
                        QStringLiteral("UNIDADE"), QStringLiteral("QUANT"),
                        QStringLiteral("LAT_INICIAL"), QStringLiteral("LONG_INICIAL"),
                        QStringLiteral("LOCALIZACAO"), QStringLiteral("BAIRRO"),
                        QStringLiteral("EMPRESA"), QStringLiteral("SITUACAO"),
                        QStringLiteral("CODLO"), QStringLiteral("PRAZO")},
                       {number(work), number(work), number(kFiscalYear),
                        text(QStringLiteral("PAVIMENTAÇÃO E DRENAGEM DA %1")
                                 .arg(random.pick(streets()).toUpper())),
                        text(QStringLiteral("12")), money(random.between(500, 5000) * 100),
                        text(QStringLiteral("21%1").arg(zeros(random.between(0, 599999), 6))),
                        text(QStringLiteral("54%1").arg(zeros(random.between(0, 599999), 6))),
                        text(QStringLiteral("ZONA URBANA")), text(random.pick(districts())),
                        number(entity), text(QStringLiteral("EM ANDAMENTO")),
                        text(unitOfFicha(line->ficha)), number(random.between(90, 360))});
                despes(entity, next(), line->ficha, day(2, 27), QStringLiteral("01"), share(line),
                       QStringLiteral("N"), 0, company(copy + 2),
                       QStringLiteral("EXECUÇÃO DE OBRA - MEDIÇÃO"), proclic(), work,
                       QStringLiteral("OBRA TOMADA"));

                // Ordinary, annulled in part twice: on one day and a few days later.
                line = pickLine(lines);
                // Dated 2 to 12 so both annulments fit in the month.
                const Commitment annulled = next();
                const QDate annulledDay = day(2, 12);
                const qint64 cents = share(line);
                despes(entity, annulled, line->ficha, annulledDay, QStringLiteral("01"), cents,
                       QStringLiteral("N"), 0, company(copy + 3),
                       QStringLiteral("AQUISIÇÃO - ") + element(line->element).name.toUpper(),
                       QString(), 0, QStringLiteral("DISPENSA"));
                // The first annulment comes 1 to 7 days later and takes 10%, the second 1 to 8
                // days after that and takes 5%: a commitment of 20000 cents keeps 17000.
                const QDate first = annulledDay.addDays(int(random.between(1, 7)));
                despes(entity, Commitment{++nextKey, annulled.number}, line->ficha, first,
                       QStringLiteral("01"), -(cents / 10), QString(), annulled.pkemp,
                       company(copy + 3), QStringLiteral("ANULAÇÃO PARCIAL - SALDO NÃO UTILIZADO"),
                       QString(), 0, QStringLiteral("DISPENSA"));
                despes(entity, Commitment{++nextKey, annulled.number}, line->ficha,
                       first.addDays(int(random.between(1, 8))), QStringLiteral("01"),
                       -(cents / 20), QString(), annulled.pkemp, company(copy + 3),
                       QStringLiteral("ANULAÇÃO PARCIAL - ITEM CANCELADO"), QString(), 0,
                       QStringLiteral("DISPENSA"));
            }
        }
    }

    // ---- transfers between accounts and fund sources (TRANSFERENCIA) with their lines in the
    // bank book (ORDCAI) and, for those between accounts, their journal entries (event 3.R.058)

    struct TransferPlan
    {
        // Positions in m_accounts; originSub and destinationSub are CONTAD values, usually
        // position plus one.
        int origin = 0;      // index in m_accounts
        int destination = 0; // index in m_accounts
        int originSub = 0;   // CONTAD
        int destinationSub = 0;
        QString history;
        bool journal = false;
    };

    void writeTransfers()
    {
        // Salt 26.
        DemoRandom random = sectionRandom(26);
        section(QStringLiteral("Transferências entre contas e entre fontes de recursos"));
        // writeBankAccounts numbers the sub-accounts 1, 2, ... in the order of m_accounts.
        auto subAccount = [](int index) { return index + 1; };
        const QStringList bookColumns{QStringLiteral("CONTA"), QStringLiteral("CONTAD"),
                                      QStringLiteral("DTLAN"), QStringLiteral("CREDI"),
                                      QStringLiteral("DEBIT"), QStringLiteral("NOME"),
                                      QStringLiteral("NTRANSF")};
        const QStringList journalColumns{QStringLiteral("UG"),     QStringLiteral("DATAE"),
                                         QStringLiteral("BALCO"),  QStringLiteral("DEBIT"),
                                         QStringLiteral("CREDI"),  QStringLiteral("IE"),
                                         QStringLiteral("CHAVE"),  QStringLiteral("EVENTO"),
                                         QStringLiteral("CONTA"),  QStringLiteral("DISCRI")};
        // Transfer numbers run across all entities.
        int transfer = 0;
        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            // The first movement, investment and tied account of the entity, in m_accounts order.
            int movement = -1;
            int investment = -1;
            int tied = -1;
            for (int i = 0; i < m_accounts.size(); ++i) {
                const BankAccount &a = m_accounts.at(i);
                if (a.entity != entity)
                    continue;
                if (a.ledger == QLatin1String("311201") && movement < 0)
                    movement = i;
                else if (a.ledger == QLatin1String("311401") && investment < 0)
                    investment = i;
                else if (a.classification == QLatin1String("2") && tied < 0)
                    tied = i;
            }
            // An entity without a movement or an investment account gets no transfers.
            if (movement < 0 || investment < 0)
                continue;

            QList<TransferPlan> plans;
            // The month's surplus of the movement account invested.
            plans << TransferPlan{movement, investment, subAccount(movement),
                                  subAccount(investment),
                                  QStringLiteral("APLICAÇÃO FINANCEIRA"), true};
            if (tied >= 0) {
                // Money of the main source passed to a tied account's source: in both files.
                plans << TransferPlan{movement, tied, subAccount(movement), subAccount(tied),
                                      QStringLiteral("REPASSE À CONTA VINCULADA"), true};
                // The same source change inside the movement account, on a sub-account of the
                // tied account's source opened for it.
                const BankAccount &m = m_accounts.at(movement);
                const Fund &fund = m_accounts.at(tied).fund;
                // A sub-account opened for the source change: 2600 plus the entity code, 2601 for
                // the executive.
                const int opened = 2600 + entity;
                insert(QStringLiteral("DESCON_DETALHE"),
                       {QStringLiteral("CONTAD"), QStringLiteral("CONTA"),
                        QStringLiteral("FONGRUPO"), QStringLiteral("FONCODIGO"),
                        QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")},
                       {number(opened), text(m.key), text(fund.group), text(fund.codigo),
                        text(fund.detail), text(QStringLiteral("000"))});
                // A change of source inside one account: both sides are the movement account, on
                // different sub-accounts, with no journal entry.
                plans << TransferPlan{movement, movement, subAccount(movement), opened,
                                      QStringLiteral("TRANSFERÊNCIA DE FONTE DE RECURSOS"),
                                      false};
            }

            // Every plan is repeated once per unit of scale.
            for (int copy = 0; copy < m_scale; ++copy) {
                for (const TransferPlan &plan : std::as_const(plans)) {
                    const BankAccount &from = m_accounts.at(plan.origin);
                    const BankAccount &to = m_accounts.at(plan.destination);
                    const QDate day(kFiscalYear, kClosedMonths, int(random.between(2, 27)));
                    // 500 to 15000 reais.
                    const qint64 cents = random.cents(50000, 1500000);
                    ++transfer;
                    const QString history =
                        QStringLiteral("%1 Nº %2").arg(plan.history).arg(transfer);
                    // The transfer between the two sub-accounts.
                    insert(QStringLiteral("TRANSFERENCIA"),
                           {QStringLiteral("NTRANSF"), QStringLiteral("DTLAN"),
                            QStringLiteral("CONTADORIGEM"), QStringLiteral("CONTADDESTINO"),
                            QStringLiteral("VALOR"), QStringLiteral("HISTO")},
                           {number(transfer), date(day), number(plan.originSub),
                            number(plan.destinationSub), money(cents), text(history)});
                    // In the bank book as this script writes it, DEBIT is money leaving (the
                    // origin) and CREDI money arriving (the destination), matching receipts in
                    // CREDI and payments in DEBIT.
                    insert(QStringLiteral("ORDCAI"), bookColumns,
                           {text(from.key), number(plan.originSub), date(day), money(0),
                            money(cents), text(history), number(transfer)});
                    insert(QStringLiteral("ORDCAI"), bookColumns,
                           {text(to.key), number(plan.destinationSub), date(day), money(cents),
                            money(0), text(history), number(transfer)});
                    if (!plan.journal)
                        continue;
                    // Both accounts are bank accounts of the court's chart.
                    const QString chave = QStringLiteral("TRF%1").arg(transfer);
                    // Both journal lines use the same chart account, the bank; CONTA names the
                    // account on each side.
                    insert(QStringLiteral("CONDIA_TCE"), journalColumns,
                           {number(entity), date(day), text(QStringLiteral("111110601")),
                            money(cents), money(0), number(5), text(chave),
                            text(QStringLiteral("3.R.058")), text(to.key), text(history)});
                    insert(QStringLiteral("CONDIA_TCE"), journalColumns,
                           {number(entity), date(day), text(QStringLiteral("111110601")),
                            money(0), money(cents), number(5), text(chave),
                            text(QStringLiteral("3.R.058")), text(from.key), text(history)});
                }
            }
        }
    }

    // ---- extra-budgetary movement of the month (EXT, AEX)

    // Per unit of scale, the executive's extra-budgetary movement of March on its movement
    // account (Banco do Brasil) and its investment account (Caixa): the INSS and IRRF withheld
    // from the payroll and the ISSQN withheld from suppliers, received on the movement account,
    // and a contract deposit received on the investment account; the INSS and ISSQN paid over to
    // their creditors and part of the deposit given back; a correction of the IRRF receipt that
    // names the receipt it reverses, and the INSS payment partly reversed the day it was made.
    // Every movement has its bank-book line of the same day, account and amount (the analyser's
    // daily cash reconciliation compares them) and its journal entry, keyed by the receipt or
    // the commitment (the entries file names the extra-budgetary record of each). Accounts,
    // fichas, entries and commitments take numbers of their own range (21xxxx).
    void writeExtraBudgetary()
    {
        // Salt 21.
        DemoRandom random = sectionRandom(21);
        // If the executive had more than one account of a ledger, the last would be kept;
        // makeBankAccounts() opens one of each.
        int movimento = -1;
        int aplicacao = -1;
        for (int i = 0; i < m_accounts.size(); ++i) {
            if (m_accounts.at(i).entity != 1)
                continue;
            if (m_accounts.at(i).ledger == QLatin1String("311201"))
                movimento = i;
            else if (m_accounts.at(i).ledger == QLatin1String("311401"))
                aplicacao = i;
        }
        if (movimento < 0 || aplicacao < 0)
            throw SicomError(QStringLiteral("Dados de demonstração sem contas para as "
                                            "extraorçamentárias."),
                             QStringLiteral("writeExtraBudgetary"));
        // References into m_accounts, which `contad` below relies on.
        const BankAccount &bb = m_accounts.at(movimento);
        const BankAccount &cef = m_accounts.at(aplicacao);

        struct ExtraAccount
        {
            int codigo;
            int tipo;
            int subTipo;
            int desdobra;
            const char *subTipoNome;
            const char *desdobraNome;
            const char *balco;
            const char *descricao;
        };
        // Account 2101 gives receipt ficha 21010 and expense ficha 21011; writePaymentOrders()
        // uses 21010 for the INSS withholding.
        static const ExtraAccount accounts[] = {
            {2101, 1, 1, 1, "INSS", "INSS - SERVIDORES DO REGIME GERAL", "218810",
             "INSS RETIDO DA FOLHA DE PAGAMENTO"},
            {2102, 1, 3, 1, "IRRF", "IRRF - FOLHA DE PAGAMENTO", "218820",
             "IRRF RETIDO DA FOLHA DE PAGAMENTO"},
            {2103, 1, 4, 1, "ISSQN", "ISSQN - RETIDO DE FORNECEDORES", "218830",
             "ISSQN RETIDO DE PRESTADORES DE SERVIÇOS"},
            {2104, 1, 9, 0, "CAUÇÕES E GARANTIAS CONTRATUAIS", "CAUÇÕES EM DINHEIRO", "218840",
             "CAUÇÕES DE CONTRATOS EM DINHEIRO"},
        };
        // Indexes into `accounts`.
        enum { Inss, Irrf, Issqn, Caucao };

        section(QStringLiteral("Extraorçamentárias: classificação, fichas extras e movimento do "
                               "mês"));
        // Every extra ficha takes the movement account's fund source.
        const Fund &fund = bb.fund;
        for (const ExtraAccount &a : accounts) {
            insert(QStringLiteral("TIPO_EXTRA"),
                   {QStringLiteral("CODIGO"), QStringLiteral("CODTIPO"),
                    QStringLiteral("CODSUBTIPO"), QStringLiteral("CODDESDSUBTIPO"),
                    QStringLiteral("DESCR_SUBTIPO"), QStringLiteral("DESCR_DESDOBRA")},
                   {number(a.codigo), number(a.tipo), number(a.subTipo), number(a.desdobra),
                    text(QString::fromUtf8(a.subTipoNome)),
                    text(QString::fromUtf8(a.desdobraNome))});
            insert(QStringLiteral("EXTRA"),
                   {QStringLiteral("EXTRA"), QStringLiteral("EMPRESA"), QStringLiteral("BALCO"),
                    QStringLiteral("DESCRICAO"), QStringLiteral("COD_TIPOEXTRA")},
                   {number(a.codigo), number(1), text(QString::fromLatin1(a.balco)),
                    text(QString::fromUtf8(a.descricao)), number(a.codigo)});
            insert(QStringLiteral("RECDIS"),
                   {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("EXTRA"),
                    QStringLiteral("FICHA_EXTRA"), QStringLiteral("FONGRUPO"),
                    QStringLiteral("FONCODIGO"), QStringLiteral("VINGRUPO"),
                    QStringLiteral("VINCODIGO")},
                   {number(a.codigo * 10), number(1), text(QStringLiteral("S")), number(a.codigo),
                    text(fund.group), text(fund.codigo), text(fund.detail),
                    text(QStringLiteral("000"))});
            insert(QStringLiteral("DESDIS"),
                   {QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("EXTRA"),
                    QStringLiteral("FICHA_EXTRA"), QStringLiteral("FONGRUPO"),
                    QStringLiteral("FONCODIGO"), QStringLiteral("VINGRUPO"),
                    QStringLiteral("VINCODIGO")},
                   {number(a.codigo * 10 + 1), number(1), text(QStringLiteral("S")),
                    number(a.codigo), text(fund.group), text(fund.codigo), text(fund.detail),
                    text(QStringLiteral("000"))});
        }

        const int month = kClosedMonths;
        // Incremented before use, so numbers start at 210001.
        int nlanc = 210000;
        int pkemp = 210000;
        int rateio = 210000;
        // CONTAD of an account: its position in the list of accounts (one sub-account each).
        const auto contad = [&](const BankAccount &account) {
            // The account's position plus one, found by pointer difference, so it works only for
            // references into m_accounts such as `bb` and `cef`.
            return int(&account - m_accounts.constData()) + 1;
        };
        const auto bookLine = [&](const BankAccount &account, const QDate &day, qint64 credit,
                                  qint64 debit, const QString &nome) {
            insert(QStringLiteral("ORDCAI"),
                   {QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
                    QStringLiteral("CREDI"), QStringLiteral("DEBIT"), QStringLiteral("NOME"),
                    QStringLiteral("COMPENSADO")},
                   {text(account.key), number(contad(account)), date(day), money(credit),
                    money(debit), text(nome.left(60)), text(QStringLiteral("S"))});
        };
        // Two journal rows: `debito` on the debit side, then `credito` on the credit side, with
        // the receipt or commitment that keys them.
        const auto journal = [&](const QDate &day, const QString &chave, const QString &evento,
                                 const QString &debito, const QString &credito, qint64 cents,
                                 int receita, int empenho, const QString &historico) {
            for (const bool debit : {true, false})
                insert(QStringLiteral("CONDIA_TCE"),
                       {QStringLiteral("UG"), QStringLiteral("DATAE"), QStringLiteral("BALCO"),
                        QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("IE"),
                        QStringLiteral("CHAVE"), QStringLiteral("EVENTO"),
                        QStringLiteral("RECEIT"), QStringLiteral("PKEMP"),
                        QStringLiteral("DISCRI")},
                       {number(1), date(day), text(debit ? debito : credito),
                        money(debit ? cents : 0), money(debit ? 0 : cents), number(5),
                        text(chave), text(evento),
                        receita ? number(receita) : QStringLiteral("NULL"),
                        empenho ? number(empenho) : QStringLiteral("NULL"), text(historico)});
        };
        const QString banco = QStringLiteral("111110601");
        const QString consignacoes = QStringLiteral("213110100");

        // A receipt (negative: a reversal of `anula`) on an account, its book line and entry.
        const auto receipt = [&](int ficha, const BankAccount &account, const QDate &day,
                                 qint64 cents, const QString &historico, int anula) {
            // Returns the new receipt number, which a later reversal names.
            ++nlanc;
            insert(QStringLiteral("RECEIT"),
                   {QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("VAREC"),
                    QStringLiteral("DTLAN"), QStringLiteral("DTREC"), QStringLiteral("HISTO"),
                    QStringLiteral("CONTA"), QStringLiteral("CONTAD"),
                    QStringLiteral("NLANC_ANULA")},
                   {number(nlanc), number(ficha), money(cents), date(day), date(day),
                    text(historico), text(account.key), number(contad(account)),
                    anula ? number(anula) : QStringLiteral("NULL")});
            bookLine(account, day, cents, 0, historico);
            // A receipt debits the bank and credits the consignments under event 4.R.001; a
            // reversal does the opposite under 4.R.002 with a positive amount.
            if (cents > 0)
                journal(day, QStringLiteral("EXR%1").arg(nlanc), QStringLiteral("4.R.001"), banco,
                        consignacoes, cents, nlanc, 0, historico);
            else
                journal(day, QStringLiteral("EXR%1").arg(nlanc), QStringLiteral("4.R.002"),
                        consignacoes, banco, -cents, nlanc, 0, historico);
            return nlanc;
        };
        // A payment of an extra commitment from an account; `estorno` of it reversed that day.
        const auto payment = [&](int ficha, const BankAccount &account, const QDate &day,
                                 qint64 cents, qint64 estorno, const QString &historico) {
            // The commitment is paid the day it is made; VAPAG already nets out the reversal.
            ++pkemp;
            insert(QStringLiteral("DESPES"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"),
                    QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("VADEM"),
                    QStringLiteral("ANULA"), QStringLiteral("PRODU"), QStringLiteral("SUBEM"),
                    QStringLiteral("VAPAG"), QStringLiteral("DTPAG")},
                   {number(pkemp), number(pkemp), number(ficha), date(day),
                    text(QStringLiteral("OR")), money(cents), money(0), text(historico),
                    number(0), money(cents - estorno), date(day)});
            // Each allocation also debits the bank book by its value; a negative value reverses
            // part of the payment.
            const auto allocation = [&](qint64 value) {
                insert(QStringLiteral("RATEIO_PAGAMENTO"),
                       {QStringLiteral("ID"), QStringLiteral("PKEMP"), QStringLiteral("NEMPG"),
                        QStringLiteral("EMPRESA"), QStringLiteral("DTLAN"),
                        QStringLiteral("VALOR"), QStringLiteral("DESCO"),
                        QStringLiteral("CONTA"), QStringLiteral("CONTAD")},
                       {number(++rateio), number(pkemp), number(pkemp), number(1), date(day),
                        money(value), money(0), text(account.key), number(contad(account))});
                bookLine(account, day, 0, value, historico);
            };
            allocation(cents);
            journal(day, QStringLiteral("EXP%1").arg(pkemp), QStringLiteral("4.R.003"),
                    consignacoes, banco, cents, 0, pkemp, historico);
            // The reversal gets a second, negative allocation and an opposite journal entry under
            // event 4.R.004.
            if (estorno > 0) {
                allocation(-estorno);
                journal(day, QStringLiteral("EXE%1").arg(pkemp), QStringLiteral("4.R.004"), banco,
                        consignacoes, estorno, 0, pkemp,
                        QStringLiteral("ESTORNO PARCIAL - ") + historico);
            }
        };

        // One set of receipts and payments per unit of scale.
        for (int copy = 0; copy < m_scale; ++copy) {
            // The payroll day is 2 to 6 so the IRRF correction 1 to 5 days later stays within the
            // month.
            const QDate folha(kFiscalYear, month, int(random.between(2, 6)));
            const qint64 inss = random.cents(300000, 900000);
            const qint64 irrf = random.cents(100000, 400000);
            const qint64 issqn = random.cents(20000, 150000);
            const qint64 caucao = random.cents(500000, 2000000);
            const QDate servicos(kFiscalYear, month, int(random.between(7, 12)));
            const QDate contrato(kFiscalYear, month, int(random.between(9, 14)));
            const QDate correcao = folha.addDays(int(random.between(1, 5)));
            const QDate recolhimento(kFiscalYear, month, int(random.between(18, 20)));
            const QDate devolucao(kFiscalYear, month, int(random.between(21, 27)));
            // A tenth of the IRRF is reversed.
            const qint64 irrfCorrigido = irrf / 10;
            const qint64 inssEstornado = random.cents(1000, 9999);
            // Half the deposit is given back.
            const qint64 devolvido = caucao / 2;

            // The previous month in two digits and the year, e.g. "02/2015" when kClosedMonths is
            // 3.
            const QString mes = QStringLiteral("%1/%2").arg(zeros(month - 1, 2)).arg(kFiscalYear);
            receipt(accounts[Inss].codigo * 10, bb, folha, inss,
                    QStringLiteral("INSS RETIDO DA FOLHA DE ") + mes, 0);
            const int irrfReceipt = receipt(accounts[Irrf].codigo * 10, bb, folha, irrf,
                                            QStringLiteral("IRRF RETIDO DA FOLHA DE ") + mes, 0);
            receipt(accounts[Issqn].codigo * 10, bb, servicos, issqn,
                    QStringLiteral("ISSQN RETIDO DE NOTAS DE SERVIÇOS"), 0);
            receipt(accounts[Caucao].codigo * 10, cef, contrato, caucao,
                    QStringLiteral("CAUÇÃO EM DINHEIRO DE CONTRATO DE OBRA"), 0);
            // The correction names the IRRF receipt it reverses through NLANC_ANULA.
            receipt(accounts[Irrf].codigo * 10, bb, correcao, -irrfCorrigido,
                    QStringLiteral("ESTORNO DE IRRF RETIDO A MAIOR"), irrfReceipt);
            // The INSS is paid over on the 18th to 20th, with 10 to 99.99 reais of it reversed
            // that day.
            payment(accounts[Inss].codigo * 10 + 1, bb, recolhimento, inss, inssEstornado,
                    QStringLiteral("RECOLHIMENTO DO INSS RETIDO DA FOLHA DE ") + mes);
            payment(accounts[Issqn].codigo * 10 + 1, bb, recolhimento, issqn, 0,
                    QStringLiteral("REPASSE DO ISSQN RETIDO DE PRESTADORES"));
            payment(accounts[Caucao].codigo * 10 + 1, cef, devolucao, devolvido, 0,
                    QStringLiteral("DEVOLUÇÃO PARCIAL DE CAUÇÃO CONTRATUAL"));
        }
    }

    // ---- budget changes: March's supplementary credits of each entity, by excess revenue and by
    // annulment of appropriations (DESALD, CADDECRETO), with their journal lines (CONDIA_TCE)

    void writeBudgetChanges()
    {
        // Salt 25.
        DemoRandom random = sectionRandom(25);
        section(QStringLiteral("Alterações orçamentárias de março: créditos suplementares"));
        // The accounts of the credits' journal lines, beside the diary's chart.
        struct Account
        {
            const char *balco;
            const char *title;
            const char *nature;
            const char *kind;
        };
        // The credits' own chart accounts, added beside those of the diary.
        static const Account accounts[] = {
            {"500000000", "CONTROLES DA APROVAÇÃO DO PLANEJAMENTO E ORÇAMENTO", "D", "S"},
            {"520000000", "ORÇAMENTO APROVADO", "D", "S"},
            {"522000000", "FIXAÇÃO DA DESPESA", "D", "S"},
            {"522100000", "DOTAÇÃO ORÇAMENTÁRIA", "D", "S"},
            {"522120000", "DOTAÇÃO ADICIONAL POR TIPO DE CRÉDITO", "D", "S"},
            {"522120100", "CRÉDITOS ADICIONAIS - SUPLEMENTARES", "D", "A"},
            {"522190000", "(-) CANCELAMENTO E REMANEJAMENTO DE DOTAÇÃO", "D", "S"},
            {"522190100", "(-) ANULAÇÃO DE DOTAÇÃO", "D", "A"},
        };
        // The same upsert as writeAccountingDiary(), without the surplus identifier.
        for (const Account &a : accounts) {
            const QString balco = QString::fromLatin1(a.balco);
            const QStringList n = chartAncestors(balco);
            m_sql += QStringLiteral("UPDATE OR INSERT INTO CONPLA_TCE (BALCO, TITCO, D_C, TIPO, "
                                    "N1, N2, N3, N4, N5, N6, CODIGO_TCE, ENVIADO_TCE)\nVALUES (%1, "
                                    "%2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12) MATCHING "
                                    "(BALCO);\n")
                         .arg(text(balco), text(QString::fromUtf8(a.title)),
                              text(QString::fromLatin1(a.nature)), text(QString::fromLatin1(a.kind)),
                              text(n.at(0)), text(n.at(1)), text(n.at(2)), text(n.at(3)),
                              text(n.at(4)))
                         .arg(text(n.at(5)), text(balco), text(QStringLiteral("01")));
        }

        const QStringList decreeColumns{QStringLiteral("DECRETO"), QStringLiteral("DTDECRETO"),
                                        QStringLiteral("LEI"), QStringLiteral("DTLEI"),
                                        QStringLiteral("DTLAN"), QStringLiteral("DESCRICAO")};
        const QStringList changeColumns{QStringLiteral("NLANC"),   QStringLiteral("FICHA"),
                                        QStringLiteral("DTLAN"),   QStringLiteral("VALOR"),
                                        QStringLiteral("DECRETO"), QStringLiteral("IE"),
                                        QStringLiteral("TIPO_MS")};
        const QStringList diaryColumns{QStringLiteral("UG"),     QStringLiteral("DATAE"),
                                       QStringLiteral("BALCO"),  QStringLiteral("DEBIT"),
                                       QStringLiteral("CREDI"),  QStringLiteral("IE"),
                                       QStringLiteral("CHAVE"),  QStringLiteral("EVENTO"),
                                       QStringLiteral("DESALD"), QStringLiteral("DISCRI")};
        const QString supplementary = QStringLiteral("522120100");
        const QString available = QStringLiteral("622110000");
        const QString annulled = QStringLiteral("522190100");
        // Budget-change entries, decrees and laws count across all entities; laws continue after
        // m_loaLaw.
        int nlanc = 0;
        int law = m_loaLaw;
        int decree = 0;
        // One entry and its two journal lines: an increase debits the supplementary credit and
        // credits the available credit; a reduction the other way round through the annulment.
        auto change = [&](int entity, const BudgetLine &line, const QDate &day, qint64 cents,
                          const QString &decreto, int ie, const QString &tipo) {
            // One DESALD row and its two journal rows keyed "AOC" plus the entry number.
            ++nlanc;
            insert(QStringLiteral("DESALD"), changeColumns,
                   {number(nlanc), number(line.ficha), date(day), money(cents), text(decreto),
                    number(ie), text(tipo)});
            const QString chave = QStringLiteral("AOC%1").arg(nlanc);
            const QString history = QStringLiteral("ALTERAÇÃO ORÇAMENTÁRIA %1 - DECRETO %2")
                                        .arg(nlanc)
                                        .arg(decreto);
            const bool increase = cents > 0;
            // A reduction is written with a negative value but journalled with a positive amount.
            const qint64 amount = increase ? cents : -cents;
            const QString evento = increase ? QStringLiteral("6.R.002") : QStringLiteral("6.R.003");
            insert(QStringLiteral("CONDIA_TCE"), diaryColumns,
                   {number(entity), date(day), text(increase ? supplementary : available),
                    money(amount), money(0), number(6), text(chave), text(evento), number(nlanc),
                    text(history)});
            insert(QStringLiteral("CONDIA_TCE"), diaryColumns,
                   {number(entity), date(day), text(increase ? available : annulled), money(0),
                    money(amount), number(6), text(chave), text(evento), number(nlanc),
                    text(history)});
        };
        // A law of March and the decree that opens its credits.
        auto decreeOf = [&](const QString &subject) {
            // A law of 2 to 12 March and a decree 1 to 5 days after it.
            const QDate lawDay(kFiscalYear, 3, int(random.between(2, 12)));
            const QDate decreeDay = lawDay.addDays(random.between(1, 5));
            // The decree's number in three digits: the first is "001/2015".
            const QString decreto = QStringLiteral("%1/2015").arg(++decree, 3, 10, QLatin1Char('0'));
            insert(QStringLiteral("CADDECRETO"), decreeColumns,
                   {text(decreto), date(decreeDay),
                    text(QStringLiteral("%1/2015").arg(++law)), date(lawDay), date(decreeDay),
                    text(QStringLiteral("Abre crédito suplementar ") + subject)});
            return std::make_pair(decreto, decreeDay);
        };

        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            // Actions with at least one line whose first line has a positive appropriation.
            QList<const PlanAction *> actions;
            for (const PlanAction &a : std::as_const(m_actions))
                if (a.entity == entity && !a.lines.isEmpty() && a.lines.first().cents > 0)
                    actions << &a;
            // An entity needs at least three such actions to take part.
            if (actions.size() < 3)
                continue;
            // Two decrees per entity: the excess revenue one, then the annulment one.
            const auto [excesso, excessoDia] =
                decreeOf(QStringLiteral("por excesso de arrecadação"));
            const auto [anulacao, anulacaoDia] =
                decreeOf(QStringLiteral("por anulação de dotações"));
            // Every third action of the entity: one supplemented by the excess revenue, the
            // next by the annulment of part of the appropriation of the one after it.
            for (qsizetype i = 0; i + 2 < actions.size(); i += 3) {
                const BudgetLine &excessLine = actions.at(i)->lines.first();
                // 5% to 15% of the first line, truncated to hundreds of reais and at least 100
                // reais.
                const qint64 excess =
                    std::max<qint64>(10000, roundHundreds(excessLine.cents *
                                                          random.between(5, 15) / 100));
                change(entity, excessLine,
                       excessoDia.addDays(random.between(0, 10)), excess, excesso, 2,
                       QStringLiteral("02 - Suplementação - Excesso de Arrecadação"));

                const BudgetLine &raised = actions.at(i + 1)->lines.first();
                const BudgetLine &reduced = actions.at(i + 2)->lines.first();
                // 10% to 30% of the reduced line, truncated to hundreds of reais and at least 100
                // reais.
                const qint64 moved =
                    std::max<qint64>(10000, roundHundreds(reduced.cents *
                                                          random.between(10, 30) / 100));
                const QDate day = anulacaoDia.addDays(random.between(0, 10));
                // The increase and the reduction share the day and the decree and cancel each
                // other out.
                change(entity, raised, day, moved, anulacao, 1,
                       QStringLiteral("03 - Suplementação - Anulação de Dotações"));
                change(entity, reduced, day, -moved, anulacao, 1,
                       QStringLiteral("09 - Anulação de Dotação Orçamentária"));
            }
        }
    }

    // ---- liquidations of March (LQD, ALQ)
    // (VIEWLIQ, NOTA, DESSUB and their journal lines in CONDIA_TCE). Every commitment of the month
    // that writeCommitments() wrote is liquidated in March, after its date and within what its
    // annulments left of it, with each kind of document: an invoice ("NOTA FISCAL", the entity's
    // first liquidation with two invoices), a receipt and a bus ticket ("RECIBO", "BILHETE
    // PASSAGEM": the ticket without a number, which the run's data adjustment gives it), the
    // payroll and another document ("FOLHA DE PAGAMEN", "OUTROS"), a contract's measurement
    // ("CONTRATO", annulled in part the next day) and per diems ("DIÁRIA", with the lodging's
    // invoice). The liquidations stay unpaid: each is an open instalment (DESSUB without payment)
    // of its commitment. Each liquidation and annulment has its journal entry (events 3.R.004 and
    // 3.R.005) keyed "LIQ<PKEMP>.<NUMSUB>", the annulment by the liquidation it annuls.

    struct IssuedCommitment
    {
        int entity = 0;
        qint64 pkemp = 0;
        qint64 number = 0;
        int ficha = 0;
        QDate day;
        qint64 cents = 0; // negative for an annulment
        int codif = 0;
        qint64 pkempa = 0; // the commitment an annulment annuls
    };

    struct DemoLiquidation
    {
        int entity = 0;
        qint64 pkemp = 0;
        int numsub = 0;
        int numsuba = 0; // the liquidation an annulment annuls, 0 for a liquidation
        qint64 nempg = 0;
        int ficha = 0;
        int codif = 0;
        QDate day;
        qint64 cents = 0; // negative for an annulment
        QString doc;
    };

    void writeLiquidations()
    {
        // Salt 20.
        DemoRandom random = sectionRandom(20);
        section(QStringLiteral("Liquidações de março, notas fiscais e anulação parcial"));

        // The account of the liquidated commitments, in the chart of the diary.
        m_sql += QStringLiteral(
            "UPDATE OR INSERT INTO CONPLA_TCE (BALCO, TITCO, D_C, TIPO, N1, N2, N3, N4, N5, N6, "
            "CODIGO_TCE, ENVIADO_TCE)\nVALUES ('622130300', 'CRÉDITO EMPENHADO LIQUIDADO A "
            "PAGAR', 'C', 'A', '600000000', '620000000', '622000000', '622100000', '622130000', "
            "'622130300', '622130300', '01') MATCHING (BALCO);\n");
        // The carried-over liquidations of the month describe what they acknowledge.
        m_sql += QStringLiteral(
            "UPDATE VIEWLIQ SET PRODU = 'LIQUIDAÇÃO DE RESTOS A PAGAR NÃO PROCESSADOS DE 2014' "
            "WHERE PKEMP >= 28001 AND PKEMP < 29000 AND PRODU IS NULL;\n");

        const QStringList viewliqColumns{
            QStringLiteral("PKEMP"),     QStringLiteral("NUMSUB"),  QStringLiteral("NUMSUBA"),
            QStringLiteral("DATAE"),     QStringLiteral("VADEM"),   QStringLiteral("ANULA"),
            QStringLiteral("VAPAG"),     QStringLiteral("PRODU"),   QStringLiteral("DOC"),
            QStringLiteral("NUMERODOC"), QStringLiteral("SERIEDOC")};
        const QStringList diaryColumns{QStringLiteral("UG"),    QStringLiteral("DATAE"),
                                       QStringLiteral("BALCO"), QStringLiteral("DEBIT"),
                                       QStringLiteral("CREDI"), QStringLiteral("IE"),
                                       QStringLiteral("CHAVE"), QStringLiteral("EVENTO"),
                                       QStringLiteral("PKEMP"), QStringLiteral("DISCRI")};
        // The month kClosedMonths.
        const QDate firstDay(kFiscalYear, kClosedMonths, 1);
        const QDate monthEnd = firstDay.addMonths(1).addDays(-1);
        // Incremented before use, so numbered documents start at 20001.
        qint64 documentNumber = 20000;
        // The creditors whose address is completed at the end.
        QSet<int> creditors;

        // One VIEWLIQ row with its instalment and its journal entry.
        auto liquidation = [&](const IssuedCommitment &c, int numsub, int numsuba,
                               const QDate &day, qint64 cents, const QString &doc, bool numbered,
                               const QString &produ) {
            // Writes a VIEWLIQ row, its DESSUB instalment and a journal entry, and remembers the
            // liquidation for the payment orders.
            const bool annulment = cents < 0;
            const QString annuls = numsuba ? number(numsuba) : QStringLiteral("NULL");
            // ANULA is NULL on an annulment and zero on a liquidation; nothing is paid yet.
            insert(QStringLiteral("VIEWLIQ"), viewliqColumns,
                   {number(c.pkemp), number(numsub), annuls, date(day), money(cents),
                    annulment ? QStringLiteral("NULL") : money(0), money(0), text(produ), text(doc),
                    numbered ? number(++documentNumber) : QStringLiteral("NULL"),
                    numbered ? text(QStringLiteral("U")) : QStringLiteral("NULL")});
            insert(QStringLiteral("DESSUB"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMSUBA"),
                    QStringLiteral("NUMLIQ"), QStringLiteral("DATAE"), QStringLiteral("VADEM"),
                    QStringLiteral("VAPAG")},
                   {number(c.pkemp), number(numsub), annuls, number(numsub), date(day),
                    money(cents), money(0)});
            // An annulment is keyed by the liquidation it annuls: the annulment of instalment 1 of
            // 40005 is "LIQ40005.1".
            const int liquidated = annulment ? numsuba : numsub;
            const QString chave = QStringLiteral("LIQ%1.%2").arg(c.pkemp).arg(liquidated);
            const QString toLiquidate = QStringLiteral("622130100");
            const QString toPay = QStringLiteral("622130300");
            const QString event = annulment ? QStringLiteral("3.R.005") : QStringLiteral("3.R.004");
            const QString history =
                (annulment ? QStringLiteral("ANULAÇÃO DA LIQUIDAÇÃO %1 DO EMPENHO Nº %2")
                           : QStringLiteral("LIQUIDAÇÃO %1 DO EMPENHO Nº %2"))
                    .arg(liquidated)
                    .arg(c.number);
            // The journal amount is positive; an annulment swaps the two accounts and uses event
            // 3.R.005.
            const qint64 amount = annulment ? -cents : cents;
            insert(QStringLiteral("CONDIA_TCE"), diaryColumns,
                   {number(c.entity), date(day), text(annulment ? toPay : toLiquidate),
                    money(amount), money(0), number(4), text(chave), text(event),
                    number(c.pkemp), text(history)});
            insert(QStringLiteral("CONDIA_TCE"), diaryColumns,
                   {number(c.entity), date(day), text(annulment ? toLiquidate : toPay), money(0),
                    money(amount), number(4), text(chave), text(event), number(c.pkemp),
                    text(history)});
            creditors.insert(c.codif);
            m_liquidations.append({c.entity, c.pkemp, numsub, numsuba, c.number, c.ficha, c.codif,
                                   day, cents, doc});
        };
        // The invoice number is nine digits; its date is the liquidation day or the day before.
        auto invoice = [&](const IssuedCommitment &c, int numsub, const QDate &day, qint64 cents) {
            insert(QStringLiteral("NOTA"),
                   {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NOTA"),
                    QStringLiteral("SERIE"), QStringLiteral("DTLAN"), QStringLiteral("VALOR")},
                   {number(c.pkemp), number(numsub), text(zeros(random.between(1, 999999), 9)),
                    text(QStringLiteral("1")), date(day.addDays(-int(random.between(0, 1)))),
                    money(cents)});
        };

        for (const EntityData &data : std::as_const(m_entities)) {
            // The entity's positive commitments, in writing order.
            QList<IssuedCommitment> own;
            for (const IssuedCommitment &c : std::as_const(m_commitments))
                if (c.entity == data.entity.code && c.cents > 0)
                    own << c;
            for (int i = 0; i < own.size(); ++i) {
                const IssuedCommitment &c = own.at(i);
                // What the annulments left: 20000 cents annulled by 2000 and 1000 leave 17000.
                qint64 left = c.cents;
                for (const IssuedCommitment &a : std::as_const(m_commitments))
                    if (a.pkempa == c.pkemp && a.cents < 0)
                        left += a.cents;
                if (left <= 0)
                    continue;
                // One to three days after the commitment; a day before the month moves to its 2nd
                // to 10th day.
                QDate day = c.day.addDays(int(random.between(1, 3)));
                if (day < firstDay)
                    day = firstDay.addDays(int(random.between(1, 9)));
                // Never later than the day before the month's end, so `next` still falls within
                // the month.
                day = std::min(day, monthEnd.addDays(-1));
                const QDate next = day.addDays(1);
                const auto produ = [&](const QString &what) {
                    return QStringLiteral("%1 - EMPENHO Nº %2").arg(what).arg(c.number);
                };
                // The month's commitments come five by five: ordinary, estimated, global, the
                // work's and the one annulled in part.
                switch (i % 5) {
                case 0: { // goods delivered with their invoices
                    liquidation(c, 1, 0, day, left, QStringLiteral("NOTA FISCAL"), false,
                                produ(QStringLiteral("FORNECIMENTO CONFORME NOTA FISCAL")));
                    // The entity's first liquidation is split into two invoices.
                    if (i == 0) {
                        const qint64 first = left * random.between(30, 70) / 100;
                        invoice(c, 1, day, first);
                        invoice(c, 1, day, left - first);
                    } else {
                        invoice(c, 1, day, left);
                    }
                    break;
                }
                case 1: { // a receipt, then a ticket whose number the run's adjustment gives
                    // Half-way split: a remaining 10000 at 50% gives 5000, then 70% of the other
                    // 5000 gives 3500, leaving 1500 unliquidated.
                    const qint64 first = left * random.between(40, 60) / 100;
                    const qint64 second = (left - first) * random.between(50, 90) / 100;
                    liquidation(c, 1, 0, day, first, QStringLiteral("RECIBO"), true,
                                produ(QStringLiteral("SERVIÇO PRESTADO CONFORME RECIBO")));
                    liquidation(c, 2, 0, next, second, QStringLiteral("BILHETE PASSAGEM"), false,
                                produ(QStringLiteral("PASSAGEM RODOVIÁRIA")));
                    break;
                }
                case 2: { // the payroll of the month and its charges
                    // 60% to 80% for the payroll, the rest for its charges.
                    const qint64 first = left * random.between(60, 80) / 100;
                    liquidation(c, 1, 0, day, first, QStringLiteral("FOLHA DE PAGAMEN"), true,
                                produ(QStringLiteral("FOLHA DE PAGAMENTO DE MARÇO")));
                    liquidation(c, 2, 0, next, left - first, QStringLiteral("OUTROS"), true,
                                produ(QStringLiteral("ENCARGOS DA FOLHA DE PAGAMENTO")));
                    break;
                }
                case 3: { // a measurement of the contract, annulled in part the next day
                    // 10% to 30% of the measurement is annulled the next day.
                    const qint64 annulled = left * random.between(10, 30) / 100;
                    liquidation(c, 1, 0, day, left, QStringLiteral("CONTRATO"), true,
                                produ(QStringLiteral("MEDIÇÃO DO CONTRATO")));
                    liquidation(c, 2, 1, next, -annulled, QStringLiteral("CONTRATO"), false,
                                produ(QStringLiteral("ANULAÇÃO PARCIAL - SERVIÇO NÃO EXECUTADO")));
                    // The first instalment records the annulled amount in its ANULA column.
                    m_sql += QStringLiteral(
                                 "UPDATE VIEWLIQ SET ANULA = %1 WHERE PKEMP = %2 AND NUMSUB = 1;\n")
                                 .arg(money(annulled), number(c.pkemp));
                    break;
                }
                default: // a trip's per diems, with the invoice of the lodging
                    // A per diem for the whole remaining amount.
                    liquidation(c, 1, 0, day, left, QStringLiteral("DIÁRIA"), true,
                                produ(QStringLiteral("DIÁRIAS DE VIAGEM A CAMPO GRANDE")));
                    invoice(c, 1, day, left);
                    break;
                }
            }
        }

        // The creditors of the liquidations complete their address, which the documents of the
        // liquidations carry.
        QList<int> codes = creditors.values();
        // Sorted so the updates come in the same order whatever the set's iteration order.
        std::sort(codes.begin(), codes.end());
        // Only creditors with no CEP are completed; an existing city is kept.
        for (const int codif : codes)
            m_sql += QStringLiteral("UPDATE DESFOR SET CEP = '79700000', UF = 'MS', "
                                    "CIDADE = COALESCE(CIDADE, 'FÁTIMA DO SUL') "
                                    "WHERE CODIF = %1 AND CEP IS NULL;\n")
                         .arg(codif);
    }

    // ---- payment orders of March (OPS, AOP)
    // (ORDPAG, SUBORD, CHEQORD, RATEIO_PAGAMENTO, the instalments' payment in DESSUB, the bank
    // book ORDCAI and the journal lines keyed by the order in CONDIA_TCE). Most of the month's
    // liquidations that writeLiquidations() wrote are paid in March, one order per commitment
    // (so the commitments liquidated in two parts have one order paying both instalments), after
    // the last liquidation it pays, within what the annulments left: by cheque from the movement
    // account and by transfer from the investment account for the main fund source, from the
    // tied account for the others; every fourth commitment stays unpaid. The executive's first
    // order of a single instalment paid by cheque has withholdings compensated with it: INSS
    // (extra-budgetary, 11%) and ISSQN (budget revenue, 2%), each booked as revenue "Receita
    // Desc." on the paying account, with the order's 'DESCON' cheque line and 'DESCONTO'
    // allocation; the carried-over payables of 2014 liquidated that year and paid in March get
    // their liquidation in the register TCEMS_LIQRESTOS; the executive's second order is reversed in part a few days later, by an
    // instalment of its own (NUMSUBA the instalment reversed, NUMLIQ its liquidation). Orders,
    // allocations and entries take numbers of their own range (22xxxx).

    // The accounts that pay an expense of `fund` for `entity`, in the order of m_accounts: the
    // non-cash accounts with that fund source.
    QList<int> payingAccounts(int entity, const Fund &fund) const
    {
        // Indexes into m_accounts, in list order.
        QList<int> found;
        for (int i = 0; i < m_accounts.size(); ++i) {
            const BankAccount &a = m_accounts.at(i);
            if (a.entity == entity && a.classification != QLatin1String("3") &&
                a.fund.group == fund.group && a.fund.codigo == fund.codigo &&
                a.fund.detail == fund.detail)
                found << i;
        }
        return found;
    }

    const BudgetLine *budgetLine(int ficha) const
    {
        // Null for a ficha that is not a plan budget line.
        for (const PlanAction &a : m_actions)
            for (const BudgetLine &line : a.lines)
                if (line.ficha == ficha)
                    return &line;
        return nullptr;
    }

    void writePaymentOrders()
    {
        // Salt 22.
        DemoRandom random = sectionRandom(22);
        section(QStringLiteral("Ordens de pagamento de março, retenções e estorno parcial"));

        const QDate monthEnd = QDate(kFiscalYear, kClosedMonths, 1).addMonths(1).addDays(-1);
        // Incremented before use, so numbers start at 220001.
        int ordpg = 220000;
        int rateio = 220000;
        int nlanc = 220000;
        const QString fornecedores = QStringLiteral("213110100");
        const QString banco = QStringLiteral("111110601");

        // A bank-book row of an account, with the cheque and the order that moved it.
        const auto bookLine = [&](int account, const QDate &day, qint64 credit, qint64 debit,
                                  const QString &nome, const QString &cheqn, int order) {
            insert(QStringLiteral("ORDCAI"),
                   {QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
                    QStringLiteral("CREDI"), QStringLiteral("DEBIT"), QStringLiteral("NOME"),
                    QStringLiteral("CHEQN"), QStringLiteral("ORDPG"), QStringLiteral("COMPENSADO")},
                   {text(m_accounts.at(account).key), number(account + 1), date(day),
                    money(credit), money(debit), text(nome.left(60)), text(cheqn), number(order),
                    text(QStringLiteral("S"))});
        };
        // One RATEIO_PAGAMENTO row of an order, with what is paid (VALOR) and what is discounted
        // (DESCO).
        const auto allocation = [&](int order, const DemoLiquidation &l, int numsub,
                                    const QDate &day, qint64 valor, qint64 desco, int account,
                                    const QString &cheqn, const QString &kind) {
            insert(QStringLiteral("RATEIO_PAGAMENTO"),
                   {QStringLiteral("ID"), QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"),
                    QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("NUMSUB"),
                    QStringLiteral("ITEM"), QStringLiteral("EMPRESA"), QStringLiteral("DTLAN"),
                    QStringLiteral("VALOR"), QStringLiteral("DESCO"), QStringLiteral("CONTA"),
                    QStringLiteral("CONTAD"), QStringLiteral("CHEQN"),
                    QStringLiteral("TIPODOCFINAN")},
                   {number(++rateio), number(order), number(order), number(l.pkemp),
                    number(l.nempg), number(numsub), number(1), number(l.entity), date(day),
                    money(valor), money(desco), text(m_accounts.at(account).key),
                    number(account + 1), text(cheqn), text(kind)});
        };
        // A keyed entry (OP, event 3.R.006, ORDPGSEQ set) pays; an unkeyed one (EOP, event
        // 3.R.007) reverses part of it.
        const auto journal = [&](int entity, const QDate &day, int order, const QString &debit,
                                 const QString &credit, qint64 cents, const QString &history,
                                 bool keyed) {
            for (const bool isDebit : {true, false})
                insert(QStringLiteral("CONDIA_TCE"),
                       {QStringLiteral("UG"), QStringLiteral("DATAE"), QStringLiteral("BALCO"),
                        QStringLiteral("DEBIT"), QStringLiteral("CREDI"), QStringLiteral("IE"),
                        QStringLiteral("CHAVE"), QStringLiteral("EVENTO"),
                        QStringLiteral("ORDPGSEQ"), QStringLiteral("DISCRI")},
                       {number(entity), date(day), text(isDebit ? debit : credit),
                        money(isDebit ? cents : 0), money(isDebit ? 0 : cents), number(5),
                        text(QStringLiteral("%1%2").arg(keyed ? QStringLiteral("OP")
                                                              : QStringLiteral("EOP"))
                                 .arg(order)),
                        text(keyed ? QStringLiteral("3.R.006") : QStringLiteral("3.R.007")),
                        keyed ? number(order) : QStringLiteral("NULL"), text(history)});
        };

        // The executive's INSS withholding account (writeExtraBudgetary(): ficha 21010) and its
        // ISSQN revenue line.
        const int inssFicha = 21010;
        // The executive's first revenue line of nature 1113.05..., 0 when there is none, which
        // disables the withholding.
        int issFicha = 0;
        for (const RevenueLine &r : std::as_const(m_revenue))
            if (r.entity == 1 && r.nature.startsWith(QLatin1String("1113.05")) && !issFicha)
                issFicha = r.ficha;

        // The carried-over payables of 2014 paid in March (writeCarriedOver()) that were
        // liquidated in 2014 have their liquidation in the register of processed payables.
        m_sql += QStringLiteral(
            "INSERT INTO TCEMS_LIQRESTOS (EMPRESA, NUMEMP, NUMOP, NUMLIQ, DATALIQ, VALORLIQ)\n"
            "SELECT DISTINCT D.EMPRESA, E.NEMPG, R.ORDPG, E.PKEMP * 10 + V.NUMSUB, V.DATAE, "
            "V.VADEM FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA INNER JOIN VIEWLIQ V "
            "ON V.PKEMP = E.PKEMP INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = E.PKEMP WHERE "
            "D.BALCO LIKE '3211%' AND EXTRACT(YEAR FROM V.DATAE) < 2015 AND R.ORDPG IS NOT "
            "NULL;\n");

        // Per entity, its liquidations are grouped by commitment and paid order by order.
        for (const EntityData &data : std::as_const(m_entities)) {
            const int entity = data.entity.code;
            // The entity's liquidations by commitment, in writing order, each with what is left
            // of it after its annulments.
            QList<qint64> commitments;
            // Per commitment, its liquidations with what annulments left of each.
            QHash<qint64, QList<QPair<DemoLiquidation, qint64>>> payable;
            for (const DemoLiquidation &l : std::as_const(m_liquidations)) {
                if (l.entity != entity || l.cents <= 0)
                    continue;
                qint64 left = l.cents;
                // Annulments name their liquidation by numsuba and lower what is left of it.
                for (const DemoLiquidation &a : std::as_const(m_liquidations))
                    if (a.pkemp == l.pkemp && a.numsuba == l.numsub && a.cents < 0)
                        left += a.cents;
                if (left <= 0)
                    continue;
                // Keeps the commitments in the order their first liquidation was written.
                if (!payable.contains(l.pkemp))
                    commitments << l.pkemp;
                payable[l.pkemp].append({l, left});
            }

            int paid = 0;
            bool withheld = false;
            for (int i = 0; i < commitments.size(); ++i) {
                // Commitments 3, 7, 11, ... of each entity stay unpaid.
                if (i % 4 == 3)
                    continue; // left for April
                const QList<QPair<DemoLiquidation, qint64>> &parts = payable.value(commitments.at(i));
                const DemoLiquidation &first = parts.first().first;
                // A commitment whose ficha is not a budget line is not paid.
                const BudgetLine *line = budgetLine(first.ficha);
                if (!line)
                    continue;
                const QList<int> accounts = payingAccounts(entity, line->fund);
                if (accounts.isEmpty())
                    continue;
                QDate day;
                qint64 gross = 0;
                // The order is dated on the latest liquidation it pays; gross adds what is left of
                // every part.
                for (const auto &part : parts) {
                    day = std::max(day, part.first.day);
                    gross += part.second;
                }
                // Zero to two days later, never after the day before the month's end.
                day = std::min(day.addDays(int(random.between(0, 2))), monthEnd.addDays(-1));

                // Cheques from the first account, transfers from the second when there is one.
                const bool cheque = paid % 2 == 0;
                // With one paying account, cheque and transfer both use it.
                const int account = cheque ? accounts.first() : accounts.last();
                const int order = ++ordpg;
                ++paid;
                // A cheque's number, or the transfer's: one document for the whole order.
                const QString document = (cheque ? QStringLiteral("86") : QStringLiteral("77")) +
                                         zeros(order % 10000, 4);
                const QString kind = cheque ? QStringLiteral("2") : QStringLiteral("5");
                // Only the executive's first single-instalment cheque order withholds, and only
                // when it has an ISSQN line.
                const bool withholds = entity == 1 && !withheld && cheque && parts.size() == 1 &&
                                       issFicha != 0;
                withheld = withheld || withholds;
                // A gross of 100000 cents withholds 11000 of INSS and 2000 of ISSQN, paying 87000
                // net.
                const qint64 inss = withholds ? gross * 11 / 100 : 0;
                const qint64 iss = withholds ? gross * 2 / 100 : 0;
                const qint64 net = gross - inss - iss;
                const QString history = QStringLiteral("PAGAMENTO DO EMPENHO Nº %1 - %2")
                                            .arg(first.nempg)
                                            .arg(first.doc);

                // The order's value is the gross amount.
                insert(QStringLiteral("ORDPAG"),
                       {QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"),
                        QStringLiteral("EMPRESA"), QStringLiteral("PRODU"),
                        QStringLiteral("DTPAG"), QStringLiteral("VALOR"), QStringLiteral("COMP")},
                       {number(order), number(order), number(entity), text(history), date(day),
                        money(gross), text(QStringLiteral("S"))});
                // One SUBORD row, one DESSUB payment and one allocation per instalment paid.
                for (const auto &part : parts) {
                    const DemoLiquidation &l = part.first;
                    const qint64 value = part.second;
                    insert(QStringLiteral("SUBORD"),
                           {QStringLiteral("ORDPG"), QStringLiteral("PKEMP"),
                            QStringLiteral("NUMSUB"), QStringLiteral("VALOR")},
                           {number(order), number(l.pkemp), number(l.numsub), money(value)});
                    // Marks the instalment paid by this order on its day.
                    m_sql += QStringLiteral("UPDATE DESSUB SET VAPAG = %1, DTPAG = %2 WHERE PKEMP = "
                                            "%3 AND NUMSUB = %4;\n")
                                 .arg(money(value), date(day), number(l.pkemp),
                                      number(l.numsub));
                    // The allocation pays the net value and lists the withholdings as discount;
                    // withholding happens only for single-part orders, so one part carries it.
                    allocation(order, l, l.numsub, day, value - inss - iss, inss + iss, account,
                               document, kind);
                }
                // The bank pays the net amount.
                insert(QStringLiteral("CHEQORD"),
                       {QStringLiteral("ORDPG"), QStringLiteral("CHEQORD"),
                        QStringLiteral("CONTA"), QStringLiteral("CONTAD"),
                        QStringLiteral("CHEQN"), QStringLiteral("VALOR")},
                       {number(order), number(1), text(m_accounts.at(account).key),
                        number(account + 1), text(document), money(net)});
                bookLine(account, day, 0, net, history, document, order);
                // The journal debits suppliers and credits the bank by the gross amount.
                journal(entity, day, order, fornecedores, banco, gross, history, true);

                // The withholdings are settled inside the same order and booked as revenue on the
                // paying account.
                if (withholds) {
                    // The withholdings: settled by the order's discounts ('DESCONTO'), booked as
                    // revenue on the paying account.
                    allocation(order, first, first.numsub, day, inss + iss, 0, account,
                               QStringLiteral("DESCONTO"), kind);
                    // A second cheque line, 'DESCON', for the withholdings.
                    insert(QStringLiteral("CHEQORD"),
                           {QStringLiteral("ORDPG"), QStringLiteral("CHEQORD"),
                            QStringLiteral("CONTA"), QStringLiteral("CONTAD"),
                            QStringLiteral("CHEQN"), QStringLiteral("VALOR")},
                           {number(order), number(2), text(m_accounts.at(account).key),
                            number(account + 1), text(QStringLiteral("DESCON")),
                            money(inss + iss)});
                    // Debits the withholdings from the bank book; each revenue below credits it
                    // back.
                    bookLine(account, day, 0, inss + iss,
                             QStringLiteral("DESCONTOS DA ORDEM DE PAGAMENTO %1").arg(order),
                             QStringLiteral("DESCON"), order);
                    // First the INSS on the extra ficha, then the ISSQN on its revenue ficha.
                    for (const auto &[ficha, cents] :
                         {std::pair<int, qint64>{inssFicha, inss}, {issFicha, iss}}) {
                        const QString nome =
                            QStringLiteral("Receita Desc. OP %1").arg(order);
                        insert(QStringLiteral("DESCSUB"),
                               {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
                                QStringLiteral("FICHA"), QStringLiteral("VALOR"),
                                QStringLiteral("COMP"), QStringLiteral("CONTA"),
                                QStringLiteral("CONTAD")},
                               {number(first.pkemp), number(first.numsub), number(ficha),
                                money(cents), text(QStringLiteral("S")),
                                text(m_accounts.at(account).key), number(account + 1)});
                        insert(QStringLiteral("ORDCRE"),
                               {QStringLiteral("ORDPG"), QStringLiteral("CONTA"),
                                QStringLiteral("CONTAD"), QStringLiteral("NOME"),
                                QStringLiteral("FICHA"), QStringLiteral("VALOR")},
                               {number(order), text(m_accounts.at(account).key),
                                number(account + 1), text(nome), number(ficha), money(cents)});
                        // Each withholding becomes a receipt on the paying account, tied to the
                        // commitment by PKEMP.
                        insert(QStringLiteral("RECEIT"),
                               {QStringLiteral("NLANC"), QStringLiteral("FICHA"),
                                QStringLiteral("VAREC"), QStringLiteral("DTLAN"),
                                QStringLiteral("DTREC"), QStringLiteral("HISTO"),
                                QStringLiteral("CONTA"), QStringLiteral("CONTAD"),
                                QStringLiteral("PKEMP")},
                               {number(++nlanc), number(ficha), money(cents), date(day),
                                date(day), text(nome), text(m_accounts.at(account).key),
                                number(account + 1), number(first.pkemp)});
                        bookLine(account, day, cents, 0, nome, QString(), order);
                    }
                }

                // The executive's second order: part of its first instalment comes back.
                if (entity == 1 && paid == 2) {
                    const DemoLiquidation &l = parts.first().first;
                    // 20% to 40% of the first instalment's value comes back.
                    const qint64 back = parts.first().second * random.between(20, 40) / 100;
                    // One to three days later, never after the month's end.
                    const QDate when = std::min(day.addDays(int(random.between(1, 3))), monthEnd);
                    const QString estorno =
                        QStringLiteral("ESTORNO PARCIAL DA ORDEM DE PAGAMENTO %1").arg(order);
                    // The reversal is an instalment of its own, 90 plus the reversed one (91 for
                    // instalment 1), with negative values.
                    insert(QStringLiteral("DESSUB"),
                           {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
                            QStringLiteral("NUMSUBA"), QStringLiteral("NUMLIQ"),
                            QStringLiteral("DATAE"), QStringLiteral("VADEM"),
                            QStringLiteral("VAPAG"), QStringLiteral("DTPAG")},
                           {number(l.pkemp), number(90 + l.numsub), number(l.numsub),
                            number(l.numsub), date(when), money(-back), money(-back),
                            date(when)});
                    insert(QStringLiteral("SUBORD"),
                           {QStringLiteral("ORDPG"), QStringLiteral("PKEMP"),
                            QStringLiteral("NUMSUB"), QStringLiteral("VALOR")},
                           {number(order), number(l.pkemp), number(90 + l.numsub), money(-back)});
                    allocation(order, l, 90 + l.numsub, when, -back, 0, account, document, kind);
                    // A negative debit in the bank book puts the money back.
                    bookLine(account, when, 0, -back, estorno, document, order);
                    // The journal reverses the payment: debits the bank, credits suppliers.
                    journal(entity, when, order, banco, fornecedores, back, estorno, false);
                }
            }
        }
    }

    // ---- organ and unit changes and auction decrees (AAL, DMR)

    // The executive's changes of organ or unit (TCEMS_ALT_ORGAO, the organ change register's
    // table): one that starts in March and lasts to the end of the year, which March reports,
    // and one of February that ends in March, which it does not (it started in February). The
    // decrees that regulate the auctions and the price registration (CADDECRETOPREGAO): those
    // issued in March (the last of them on 31 March and published in April, still March's),
    // more of them with the scale, and one issued in February and published in March.
    void writeComplementary()
    {
        // Salt 32.
        DemoRandom random = sectionRandom(32);
        section(QStringLiteral("Alterações de órgão/unidade e decretos do pregão"));
        // The first entity of the catalog's list.
        const Entity &executive = m_entities.first().entity;
        const QStringList changeColumns{
            QStringLiteral("ID"),          QStringLiteral("EMPRESA"),   QStringLiteral("ORGAO_ORI"),
            QStringLiteral("UNID_ORI"),    QStringLiteral("ORGAO_DEST"), QStringLiteral("UNID_DEST"),
            QStringLiteral("DATA_INICIO"), QStringLiteral("DATA_FIM"),
            QStringLiteral("JUSTIFICATIVA")};
        // The change starting in March runs to the end of the year.
        const QDate marchStart(kFiscalYear, 3, int(random.between(2, 20)));
        // ID 0 for both rows.
        insert(QStringLiteral("TCEMS_ALT_ORGAO"), changeColumns,
               {number(0), number(executive.code), number(executive.organ), number(1),
                number(executive.organ), number(2), date(marchStart),
                date(QDate(kFiscalYear, 12, 31)),
                text(QStringLiteral("CRIAÇÃO DA SECRETARIA MUNICIPAL DE INFRAESTRUTURA, QUE "
                                    "ASSUME AS OBRAS DA SECRETARIA DE ADMINISTRAÇÃO"))});
        insert(QStringLiteral("TCEMS_ALT_ORGAO"), changeColumns,
               {number(0), number(executive.code), number(executive.organ), number(1),
                number(executive.organ), number(3),
                date(QDate(kFiscalYear, 2, int(random.between(2, 20)))),
                date(QDate(kFiscalYear, 3, 31)),
                text(QStringLiteral("ASSISTÊNCIA SOCIAL EM UNIDADE PRÓPRIA ATÉ A REFORMA "
                                    "ADMINISTRATIVA"))});

        const QStringList decreeColumns{QStringLiteral("EMPRESA"), QStringLiteral("TIPO"),
                                        QStringLiteral("NUMERO"), QStringLiteral("DATAEMISSAO"),
                                        QStringLiteral("DATAPUBLICACAO")};
        // Decree numbers start at 11 to 41, since each is incremented before use.
        int numero = int(random.between(10, 40));
        auto decree = [&](int tipo, const QDate &issued, const QDate &published) {
            insert(QStringLiteral("CADDECRETOPREGAO"), decreeColumns,
                   {number(executive.code), text(QString::number(tipo)), number(++numero),
                    date(issued), date(published)});
        };
        // The February decree is issued on the 20th to 27th and published five days later, in
        // March at the latest.
        const QDate february(kFiscalYear, 2, int(random.between(20, 27)));
        decree(1, february, february.addDays(5));
        // Two decrees per unit of scale, one of each type, issued in March and published 0 to 3
        // days later.
        for (int copy = 0; copy < m_scale; ++copy) {
            // One regulating the auctions and one the price registration, each published within
            // days of being issued in March.
            for (int tipo : {1, 2}) {
                const QDate issued(kFiscalYear, 3, int(random.between(2, 25)));
                decree(tipo, issued, issued.addDays(random.between(0, 3)));
            }
        }
        // The last decree is issued on 31 March and published on 1 to 6 April.
        decree(2, QDate(kFiscalYear, 3, 31), QDate(kFiscalYear, 4, int(random.between(1, 6))));
    }

    // A generator of its own for one section of the data: the same seed and salt give the same
    // draws whatever sections run before it.
    DemoRandom sectionRandom(quint64 salt) const { return DemoRandom(m_seed ^ (salt * 0x9E3779B97F4A7C15ULL)); }

    // The generator of the model and of the plan and budget writers; each movement section uses
    // sectionRandom() instead.
    DemoRandom m_random;
    // Mixed with each section's salt in sectionRandom().
    quint64 m_seed;
    // How many copies of the programmes, contracts, bids and monthly movements the data gets.
    int m_scale;
    // The whole script, appended to by every writer.
    QString m_sql;
    // Every person name handed out, shared by uniqueName() and uniqueNameFrom().
    QSet<QString> m_names;
    // Every bank account number drawn, to keep them unique.
    QSet<QString> m_accountNumbers;
    // The branch of each bank code, filled by makeBankAccounts() before any account.
    QMap<QString, QString> m_branches;
    // The entities in catalog order; references into it stay valid only while no entity is added.
    QList<EntityData> m_entities;
    QList<Programme> m_programmes;
    // Every plan action of every copy, in plan order; budget lines and fichas follow this order.
    QList<PlanAction> m_actions;
    QMap<QString, qint64> m_expenseByFund;          // key: "1.00.000"
    QMap<int, QMap<QString, bool>> m_fundsOfEntity; // funds an entity receives or spends
    QList<RevenueLine> m_revenue;
    // The order of this list gives every account's CONTAD, position plus one.
    QList<BankAccount> m_accounts;
    // Set by writePlan(); the budget law's number and the start of March's laws.
    int m_loaLaw = 0;
    QList<IssuedCommitment> m_commitments; // the year's commitments written, in writing order
    QList<DemoLiquidation> m_liquidations;  // March's liquidations and their annulments
};

} // namespace

QString script(quint64 seed, int scale)
{
    // The scale must lie between 1 and kMaximumScale; anything else stops before any generation.
    if (scale < 1 || scale > kMaximumScale)
        throw SicomError(
            QStringLiteral("O fator de escala deve estar entre 1 e %1.").arg(kMaximumScale),
            QStringLiteral("escala %1").arg(scale));
    // A fresh generator per call, so one seed and scale always give the same script.
    return Generator(seed, scale).run();
}

} // namespace DemoData
