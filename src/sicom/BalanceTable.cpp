/*
 * Keeps the run's balance table in memory and writes it as a data packet file. post() turns each
 * posting into a seven-part key and finds or appends the row through m_index. It then adds the
 * amount to that file's column and recomputes the row's ERRO flag. save() writes the whole table
 * through packet(), and only when a posting has marked it changed. create() must come first,
 * because postings are dropped until it sets m_path; the static helpers read a saved table back,
 * print rows as an aligned text table and check fund-source codes.
 */
#include "sicom/BalanceTable.h"

#include "common/SicomError.h"
#include "sicom/BalanceMessages.h"
#include "sicom/BankAccountKey.h"
#include "sicom/FundSourceChecks.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace M = BalanceMessages;

namespace {

// The key fields of a row and the width the court's layouts give them.
struct KeyField
{
    const char *name;
    int width;
};
// The order here matches Row::key as post() builds it, so checkWidths() and packet() pair key
// position i with entry i. The widths only size the file's fields and drive the long-value log;
// they never cut a value.
constexpr std::array<KeyField, 7> kKeyFields{{{"BANCO", 3},
                                              {"AGENCIA", 4},
                                              {"CONTA", 12},
                                              {"DIGVERIF", 1},
                                              {"TIPOCONTA", 2},
                                              {"TIPO", 3},
                                              {"FONTERECURSO", 6}}};

// An amount in the data packet's number form: a dot, no trailing zeros ("100.5", "100").
QString packetNumber(const Money &amount)
{
    QString text = amount.toString(Money::Decimals, u'.');
    // Strips the trailing zeros of the fixed-decimal text, then any dot left bare: "100.50" gives
    // "100.5" and "100.00" gives "100".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The display form of the tab: "###,###,###,##0.00" with the Brazilian separators.
QString displayAmount(const QString &packetText)
{
    // A blank cell stays blank, so a column that received no posting prints empty rather than
    // "0,00".
    if (packetText.trimmed().isEmpty())
        return QString();
    const std::optional<Money> amount = Money::tryParse(packetText);
    // Text that does not parse as money is shown unchanged instead of being dropped.
    return amount ? amount->toString(2, u',', u'.') : packetText;
}

} // namespace

const QStringList &BalanceTable::fileColumns()
{
    // Built once. Its order is the index of Row::amounts, and recompute() relies on CTB being at
    // position 0.
    static const QStringList columns{
        QStringLiteral("CTB"), QStringLiteral("AEX"), QStringLiteral("AOP"),
        QStringLiteral("ARE"), QStringLiteral("EXT"), QStringLiteral("REC"),
        QStringLiteral("TFR"), QStringLiteral("TRB"), QStringLiteral("OPS")};
    return columns;
}

BalanceTable::BalanceTable(RunContext &ctx) : m_ctx(ctx) {}

void BalanceTable::create(const QString &caminho)
{
    // The row list, the key index and the long-value log are cleared together, so no row index or
    // logged value from an earlier run survives.
    m_rows.clear();
    m_index.clear();
    m_longValuesLogged.clear();
    m_path = QDir(caminho.trimmed()).filePath(fileName());
    // Marked changed so that save() writes the empty table at once. This replaces the earlier file
    // even when no file posts later.
    m_dirty = true;
    save();
}

void BalanceTable::CriarARQ_FR_Comparativo(RunContext &ctx)
{
    ctx.balance().create(ctx.state.settings.caminho);
}

bool BalanceTable::balances(const Money &ctb, const Money &others)
{
    using R = Money::Rounding;
    // Both sides are rounded half away from zero to cents before they are compared. 100.004
    // against 100.00 balances, while 100.005 rounds to 100.01 and does not.
    return ctb.roundTo(2, R::HalfAwayFromZero) == others.roundTo(2, R::HalfAwayFromZero);
}

void BalanceTable::recompute(Row &row) const
{
    Money ctb;
    Money others;
    // A column with no posting counts as zero. CTB 100, OPS 60 and TFR 40 balance; OPS 5 alone,
    // with no CTB, is an error.
    for (qsizetype i = 0; i < fileColumns().size(); ++i) {
        const Money value = row.amounts[size_t(i)].value_or(Money());
        if (i == 0)
            ctb = value;
        else
            others += value;
    }
    row.erro = !balances(ctb, others);
}

void BalanceTable::checkWidths(const QStringList &key)
{
    // Logs each field value that is wider than its court field. The log is keyed by "NAME=value",
    // so a value repeated on many postings is logged only once per run; the row still keeps the
    // whole value. Example: a 13-character CONTA exceeds width 12 and logs once.
    for (qsizetype i = 0; i < key.size(); ++i) {
        const KeyField &field = kKeyFields[size_t(i)];
        const QString &value = key.at(i);
        if (value.size() <= field.width)
            continue;
        const QString name = QString::fromLatin1(field.name);
        if (m_longValuesLogged.contains(name + QLatin1Char('=') + value))
            continue;
        m_longValuesLogged.insert(name + QLatin1Char('=') + value);
        m_ctx.error({M::itemChaveSaldo(), M::chaveLonga(name, value, field.width),
                     M::resolverChaveLonga()});
    }
}

void BalanceTable::post(const QString &fileCode, const BankAccountKey &key,
                        const QString &fundSource, Direction direction, const Money &amount)
{
    // The file code is trimmed and upper-cased before matching, so " ops" finds the OPS column. An
    // unknown code throws even when the table is not open.
    const qsizetype column = fileColumns().indexOf(fileCode.trimmed().toUpper());
    if (column < 0)
        throw SicomError(QStringLiteral("Erro interno: o arquivo \"%1\" não tem coluna na "
                                        "tabela de saldos.")
                             .arg(fileCode),
                         QStringLiteral("BalanceTable::post"));
    if (!isOpen())
        return;

    // The direction becomes the TIPO part of the key, so the entries and the exits of one account
    // and fund source are separate rows.
    const QStringList rowKey{
        key.banco,     key.agencia,
        key.conta,     key.digVerif,
        key.tipoConta, direction == Entrada ? QStringLiteral("ENT") : QStringLiteral("SAI"),
        fundSource};
    checkWidths(rowKey);
    // Rows are only ever appended, and only create() clears them, together with m_index, so an
    // index stored in the hash stays valid.
    auto found = m_index.constFind(rowKey);
    int index = 0;
    if (found == m_index.constEnd()) {
        index = int(m_rows.size());
        Row row;
        row.key = rowKey;
        m_rows.append(row);
        m_index.insert(rowKey, index);
    } else {
        index = *found;
    }
    Row &row = m_rows[index];
    std::optional<Money> &cell = row.amounts[size_t(column)];
    // A missing cell starts from zero. After this the cell is present even if the amount was zero,
    // so packet() writes it.
    cell = cell.value_or(Money()) + amount;
    recompute(row);
    m_dirty = true;
}

DataPacket BalanceTable::packet() const
{
    QList<DataPacketField> fields;
    // The schema has seven string key fields with their court widths, the nine amount columns as
    // r8 and a four-character ERRO field.
    for (const KeyField &field : kKeyFields)
        fields.append({QString::fromLatin1(field.name), QStringLiteral("string"), field.width, {}});
    for (const QString &column : fileColumns())
        fields.append({column, QStringLiteral("r8"), 0, {}});
    fields.append({QStringLiteral("ERRO"), QStringLiteral("string"), 4, {}});

    DataPacket table(fields);
    for (const Row &row : m_rows) {
        DataPacketRow out;
        // Empty key values and columns that never received a posting are left unset in the row.
        // ERRO is set only on rows that do not balance.
        for (qsizetype i = 0; i < row.key.size(); ++i)
            if (!row.key.at(i).isEmpty())
                out.set(QString::fromLatin1(kKeyFields[size_t(i)].name), row.key.at(i));
        for (qsizetype i = 0; i < fileColumns().size(); ++i)
            if (row.amounts[size_t(i)])
                out.set(fileColumns().at(i), packetNumber(*row.amounts[size_t(i)]));
        if (row.erro)
            out.set(QStringLiteral("ERRO"), QStringLiteral("ERRO"));
        table.rows.append(out);
    }
    return table;
}

void BalanceTable::save()
{
    // The changed flag is cleared only after the write returns, so a write that throws leaves the
    // table marked for the next save().
    if (!isOpen() || !m_dirty)
        return;
    packet().save(m_path);
    m_dirty = false;
}

QList<DataPacketRow> BalanceTable::divergences() const
{
    QList<DataPacketRow> rows;
    // Filters the same packet the file is written from, so this in-memory answer matches a later
    // load(path, true).
    for (const DataPacketRow &row : packet().rows)
        if (row.value(QStringLiteral("ERRO")) == QLatin1String("ERRO"))
            rows.append(row);
    return rows;
}

QList<DataPacketRow> BalanceTable::load(const QString &path, bool onlyDivergent)
{
    const DataPacket table = DataPacket::load(path);
    QList<DataPacketRow> rows;
    // The ERRO test compares the stored text exactly as the file holds it.
    for (const DataPacketRow &row : table.rows)
        if (!onlyDivergent || row.value(QStringLiteral("ERRO")) == QLatin1String("ERRO"))
            rows.append(row);
    return rows;
}

QString BalanceTable::textTable(const QList<DataPacketRow> &rows)
{
    // The amount columns are listed in the window's order, not in fileColumns() order. Titles
    // holds the printed header for the field at the same position.
    const QStringList fields{
        QStringLiteral("BANCO"),        QStringLiteral("AGENCIA"),   QStringLiteral("CONTA"),
        QStringLiteral("DIGVERIF"),     QStringLiteral("TIPOCONTA"), QStringLiteral("TIPO"),
        QStringLiteral("FONTERECURSO"), QStringLiteral("CTB"),       QStringLiteral("EXT"),
        QStringLiteral("AEX"),          QStringLiteral("REC"),       QStringLiteral("ARE"),
        QStringLiteral("OPS"),          QStringLiteral("AOP"),       QStringLiteral("TRB"),
        QStringLiteral("TFR"),          QStringLiteral("ERRO")};
    const QStringList titles{
        QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("CONTA"),
        QStringLiteral("DF"),    QStringLiteral("TC"),      QStringLiteral("TIPO"),
        QStringLiteral("FR"),    QStringLiteral("CTB"),     QStringLiteral("EXT"),
        QStringLiteral("AEX"),   QStringLiteral("REC"),     QStringLiteral("ARE"),
        QStringLiteral("OPS"),   QStringLiteral("AOP"),     QStringLiteral("TRB"),
        QStringLiteral("TFR"),   QStringLiteral("ERRO")};
    // Positions 7 to 15 of fields are the nine amount columns; they are formatted and
    // right-justified, and all other columns are left-justified.
    const int firstAmount = 7;
    const int lastAmount = 15;

    QList<QStringList> cells;
    for (const DataPacketRow &row : rows) {
        QStringList line;
        for (int i = 0; i < fields.size(); ++i) {
            const QString value = row.value(fields.at(i));
            line << (i >= firstAmount && i <= lastAmount ? displayAmount(value) : value);
        }
        cells.append(line);
    }
    QList<qsizetype> widths;
    // Each column is as wide as its longest cell or its title. For example, the title "CTB" with a
    // cell "1.234,56" gives width 8.
    for (int i = 0; i < titles.size(); ++i) {
        qsizetype width = titles.at(i).size();
        for (const QStringList &line : std::as_const(cells))
            width = std::max(width, line.at(i).size());
        widths << width;
    }
    const auto format = [&](const QStringList &line) {
        QStringList padded;
        for (int i = 0; i < line.size(); ++i)
            padded << (i >= firstAmount && i <= lastAmount
                           ? line.at(i).rightJustified(widths.at(i))
                           : line.at(i).leftJustified(widths.at(i)));
        // Columns are separated by two spaces, and trimming drops the padding after the last
        // column.
        return padded.join(QStringLiteral("  ")).trimmed() + QLatin1Char('\n');
    };
    QString text = format(titles);
    for (const QStringList &line : std::as_const(cells))
        text += format(line);
    return text;
}

void BalanceTable::VerificaFonteRecurso(RunContext &ctx, const QString &codFonte,
                                        const QString &conta)
{
    // A code of only spaces is not empty but trims to length 0, so it gets the invalid-code
    // message. "10000" is invalid and "100000" passes.
    if (codFonte.isEmpty())
        ctx.error({M::itemFonteRecurso(), M::fonteVazia(conta), M::resolverFonteRecurso()});
    else if (codFonte.trimmed().size() <= 5)
        ctx.error({M::itemFonteRecurso(), M::fonteInvalida(conta), M::resolverFonteRecurso()});
}

bool BalanceTable::ValidarDetalhamentoFR(const QString &codigo)
{
    // Delegates to FundSourceChecks.
    return FundSourceChecks::ValidarDetalhamentoFR(codigo);
}
