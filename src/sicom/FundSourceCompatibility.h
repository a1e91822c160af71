#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The court's table of the fund sources each revenue nature accepts (TCEMS_VALIDA_FONTE_REC.XML
// of the shared-tables folder): one row per nature, CODRE with dots ("1112.50.01",
// "91118.01.11"), and a nested table FONTEDADOS of the accepted FONGRUPO, FONCODIGO and
// VINGRUPO. A VINGRUPO that begins with "XX" accepts every detail code, "5XX" every detail code
// that begins with 5.
class FundSourceCompatibility
{
public:
    struct Source
    {
        QString fongrupo;
        QString foncodigo;
        QString vingrupo;
    };

    static QString fileName() { return QStringLiteral("TCEMS_VALIDA_FONTE_REC.XML"); }
    // The table's file in the folder, found without regard to case; empty when absent.
    static QString findFile(const QString &pastaTD);
    // Reads the table. An unreadable file or one that is not a data packet throws SicomError.
    static FundSourceCompatibility load(const QString &path);

    FundSourceCompatibility() = default;
    // Accepted sources per nature key, in the table's order.
    explicit FundSourceCompatibility(QHash<QString, QList<Source>> natures)
        : m_natures(std::move(natures))
    {}

    // The nature key of a revenue account's court code (RECDIS.COD_MS): "911180111" gives
    // "91118.01.11" (deductions, first digit 9: 5.2.2 digits), "11125001" gives "1112.50.01"
    // (4.2.2 digits).
    static QString natureKey(const QString &codreOrigem);

    // Whether a revenue account with this court code may use the fund source group.especificação
    // .detail:
    // - a nature missing from the table accepts nothing;
    // - only the rows of the account's group (as a whole number, 0 when empty) and
    //   especificação (as a number of at least two digits, "00" when empty) count; when the
    //   nature has none, the source is accepted;
    // - when the first of them has a detail beginning with "XX", any detail is accepted;
    // - otherwise one of them must have the account's detail, or "5XX" for a detail that
    //   begins with 5.
    bool isCompatible(const QString &codreOrigem, const QString &fongrupo, const QString &foncodigo,
                      const QString &vingrupo) const;

    // Each part of a revenue account's fund source weighed against its nature's rows, for the
    // correction of the sources: the group must be among the nature's groups, the
    // especificação among the rows of that group, and the detail among the rows of that group
    // and especificação (the detail rule of isCompatible, and no row at all is a wrong detail).
    // The allowed codes of a wrong part are listed in the table's order, without repeats;
    // the details stop after the first that accepts every detail.
    struct Assessment
    {
        bool natureFound = false;
        bool groupOk = true;
        bool especificacaoOk = true;
        bool detailOk = true;
        // Rows of the nature with the account's group and especificação.
        int sourceRows = 0;
        QStringList groups;
        QStringList especificacoes;
        QStringList details;
        bool ok() const { return natureFound && groupOk && especificacaoOk && detailOk; }
    };
    Assessment assess(const QString &codreOrigem, const QString &fongrupo,
                      const QString &foncodigo, const QString &vingrupo) const;

    bool isEmpty() const { return m_natures.isEmpty(); }

private:
    QHash<QString, QList<Source>> m_natures; // key: CODRE
};
