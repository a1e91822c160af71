/*
 * Builds the list of reference months for an entity from the month of TabEmpresa.Trava. A
 * non-numeric entity code shows a warning and returns with entityMissing set. No row, or no
 * closing date, gives the single no-closing entry. Otherwise entries run from the closing month
 * down to January, and the diary label shows the closing date. entry and monthOf convert between
 * month numbers and the "MM - NAME" text.
 */
#include "sicom/ReferenceMonths.h"

#include "data/Interaction.h"
#include "data/Sql.h"
#include "sicom/GenerationMessages.h"

namespace ReferenceMonths {

MonthList Habilita_MesReferencia(const QSqlDatabase &db, const QString &codEntidade,
                                 Interaction &interaction)
{
    MonthList list;
    bool ok = false;
    // The code is trimmed first, so " 12 " is accepted as 12.
    const qint64 code = codEntidade.trimmed().toLongLong(&ok);
    if (!ok) {
        interaction.showMessage(GenerationMessages::entidadeNaoIdentificada(),
                                GenerationMessages::tituloAtencao(),
                                Interaction::MessageKind::Warning);
        list.entityMissing = true;
        return list;
    }

    // COALESCE turns a null Trava into month 0, handled below like a missing row.
    const ResultSet rows =
        Sql::select(db,
                    QStringLiteral("SELECT COALESCE( extract(month from TRAVA), 0) as MES, Trava "
                                   "FROM TabEmpresa  WHERE EMPRESA = ?"),
                    {code});
    const int lastMonth = rows.isEmpty() ? 0 : int(rows.integer(QStringLiteral("MES")));
    if (lastMonth == 0) {
        list.entries << GenerationMessages::semFinalizacaoDiario();
        return list;
    }
    list.diaryLabel = GenerationMessages::diarioFinalizadoEm(
        rows.date(QStringLiteral("Trava")).toString(QStringLiteral("dd/MM/yyyy")));
    // Example: Trava in March gives lastMonth 3 and the entries "03 - MARÇO", "02 - FEVEREIRO",
    // "01 - JANEIRO".
    for (int month = lastMonth; month >= 1; --month)
        list.entries << entry(month);
    return list;
}

QString entry(int month)
{
    static const QStringList names{
        QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
        QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
        QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
        QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};
    // Months outside 1 to 12 give empty text instead of indexing past the names.
    if (month < 1 || month > 12)
        return QString();
    // The month is padded to two digits, e.g. 3 gives "03 - MARÇO".
    return QStringLiteral("%1 - ").arg(month, 2, 10, QLatin1Char('0')) + names.at(month - 1);
}

int monthOf(const QString &entry)
{
    const QString head = entry.left(2);
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    // Both characters must be digits, so "3 - MARÇO" gives 0 because its second character is a
    // blank.
    if (head.size() != 2 || !digit(head.at(0)) || !digit(head.at(1)))
        return 0;
    const int month = head.toInt();
    // Two digits outside 01 to 12, such as "00" or "13", give 0.
    return month >= 1 && month <= 12 ? month : 0;
}

bool ticksChartOfAccounts(int position)
{
    // Positions count from 0, so 6 is the seventh entry.
    return position >= 6;
}

} // namespace ReferenceMonths
