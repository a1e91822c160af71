/*
 * Caches one entity's journal lines for a month and links them to keys built from the exported
 * file lines. load fills the line list; index builds, on first use and separately for each source,
 * a hash from normalised value to line positions. link, reached through GravaLNC, records a key
 * for every matching line and remembers the first key of each Sequencia. key and keyPacket read
 * those records back. release empties lines, indexes and keys together; loadForRun and
 * releaseForRun apply load and release to the run context's entries.
 */
#include "sicom/AccountingEntries.h"

#include "data/Sql.h"
#include "sicom/RunContext.h"
#include "sicom/RunState.h"

namespace {

// The month's journal lines of the entity, in the installation's year.
const char *const GerarLncSql =
    "SELECT Receit, DesAld, PKEmp, Evento, Chave, OrdPgSeq, Banco, Sequencia, Extra, Conta FROM "
    "ConDia_TCE where UG = ?  and EXTRACT(MONTH FROM DATAE) = ?  AND EXTRACT(YEAR FROM DATAE) = "
    "(SELECT CADCLI.MEXER FROM CADCLI) ORDER BY Sequencia";

// These sources are compared as numbers, so "007" and "7" match. Conta and Banco are compared as
// text. A value outside the enum falls through to text comparison.
bool isInteger(JournalSource source)
{
    switch (source) {
    case JournalSource::Receit:
    case JournalSource::DesAld:
    case JournalSource::PKEmp:
    case JournalSource::OrdPgSeq:
    case JournalSource::Extra:
        return true;
    case JournalSource::Conta:
    case JournalSource::Banco:
        return false;
    }
    return false;
}

// Returns a reference into the line, so the line has to outlive its use. Conta is the fallback for
// an unknown source.
const QString &column(const JournalLine &line, JournalSource source)
{
    switch (source) {
    case JournalSource::Receit:
        return line.receit;
    case JournalSource::DesAld:
        return line.desAld;
    case JournalSource::PKEmp:
        return line.pkEmp;
    case JournalSource::OrdPgSeq:
        return line.ordPgSeq;
    case JournalSource::Extra:
        return line.extra;
    case JournalSource::Conta:
        return line.conta;
    case JournalSource::Banco:
        return line.banco;
    }
    return line.conta;
}

} // namespace

void AccountingEntries::load(const QSqlDatabase &db, qint64 entidade, int mes)
{
    // Releasing first drops indexes and keys built on the previous lines, whose positions would
    // otherwise point into the new list.
    release();
    const ResultSet rows = Sql::select(db, QString::fromUtf8(GerarLncSql), {entidade, mes});
    m_lines.reserve(rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        auto t = [&](const char *name) { return rows.text(i, QString::fromLatin1(name)).trimmed(); };
        JournalLine line;
        line.receit = t("RECEIT");
        line.desAld = t("DESALD");
        line.pkEmp = t("PKEMP");
        line.evento = t("EVENTO");
        line.chave = t("CHAVE");
        line.ordPgSeq = t("ORDPGSEQ");
        line.banco = t("BANCO");
        line.extra = t("EXTRA");
        line.conta = t("CONTA");
        // Sequencia is the line's identity for m_firstKey and keyPacket.
        line.sequencia = rows.integer(i, QStringLiteral("SEQUENCIA"));
        m_lines.append(line);
    }
    // Set only after every row is read. If the query throws, the entries stay released and
    // unloaded, and GravaLNC then does nothing.
    m_loaded = true;
}

void AccountingEntries::release()
{
    m_loaded = false;
    m_lines.clear();
    m_indexes.clear();
    m_keys.clear();
    m_firstKey.clear();
}

// With PKEmp, "  0042 " becomes "42"; with Conta it becomes "0042". An integer-source value that
// does not parse, such as "12A", is kept as trimmed text.
QString AccountingEntries::normalised(JournalSource source, const QString &value) const
{
    const QString v = value.trimmed();
    if (isInteger(source)) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (ok)
            return QString::number(n);
    }
    return v;
}

// Built once per source and kept until release. Lines whose value is empty are left out, so an
// empty value never matches.
const QHash<QString, QList<int>> &AccountingEntries::index(JournalSource source)
{
    const int k = int(source);
    auto it = m_indexes.find(k);
    if (it == m_indexes.end()) {
        QHash<QString, QList<int>> byValue;
        for (int i = 0; i < m_lines.size(); ++i) {
            const QString &v = column(m_lines.at(i), source);
            if (!v.isEmpty())
                byValue[normalised(source, v)].append(i);
        }
        it = m_indexes.insert(k, byValue);
    }
    return it.value();
}

int AccountingEntries::link(const LncCriterion &criterio, const QString &arquivo, int tamanho,
                            const QString &linha)
{
    const QString value = normalised(criterio.source, criterio.value);
    // A criterion whose value is empty after normalising links nothing.
    if (value.isEmpty())
        return 0;
    // The key is the file name plus the first tamanho characters of the current line; a negative
    // size counts as 0. With arquivo "AB", tamanho 3 and a line starting "10X", the key is
    // "AB10X".
    const QString chave = arquivo + linha.left(qMax(0, tamanho));
    int keyed = 0;
    for (int i : index(criterio.source).value(value)) {
        const JournalLine &line = m_lines.at(i);
        // The optional extra test filters the lines matched by value; lines failing it get no key.
        if (criterio.also && !criterio.also(line))
            continue;
        // Only the first key of a Sequencia is remembered for key(). Later links of the same line
        // are still appended to m_keys.
        if (!m_firstKey.contains(line.sequencia))
            m_firstKey.insert(line.sequencia, int(m_keys.size()));
        m_keys.append({chave, line.sequencia});
        ++keyed;
    }
    return keyed;
}

QString AccountingEntries::key(qint64 sequencia) const
{
    const auto it = m_firstKey.constFind(sequencia);
    // "00" stands for a line never linked, or one whose first key is empty, for example when
    // linked with an empty file name and size 0.
    if (it == m_firstKey.constEnd() || m_keys.at(it.value()).chaveArquivo.isEmpty())
        return QStringLiteral("00");
    return m_keys.at(it.value()).chaveArquivo;
}

DataPacket AccountingEntries::keyPacket() const
{
    // One row per recorded link, in linking order, including repeated Sequencia values. Keys are
    // cut to 152 characters to fit the declared field.
    DataPacketField chave{QStringLiteral("ChaveArquivo"), QStringLiteral("string"), 152, {}};
    DataPacketField sequencia{QStringLiteral("Sequencia"), QStringLiteral("i4"), 0, {}};
    DataPacket packet({chave, sequencia});
    for (const Key &k : m_keys) {
        DataPacketRow row;
        row.set(chave.name, k.chaveArquivo.left(152));
        row.setInt(sequencia.name, k.sequencia);
        packet.rows.append(row);
    }
    return packet;
}

void AccountingEntries::loadForRun(RunContext &ctx)
{
    ctx.entries().load(ctx.db, ctx.state.entidade, ctx.state.mes);
}

void AccountingEntries::releaseForRun(RunContext &ctx)
{
    ctx.entries().release();
}

// Returns 0 and records nothing when the setting is off or the entries are not loaded, so callers
// can call it unconditionally. Otherwise it links against the line currently held in the run
// state.
int GravaLNC(RunContext &ctx, const LncCriterion &criterio, const QString &arquivo, int tamanho)
{
    if (!ctx.state.settings.checkGerarPlanoConta || !ctx.entries().loaded())
        return 0;
    return ctx.entries().link(criterio, arquivo, tamanho, ctx.state.VsLinha);
}
