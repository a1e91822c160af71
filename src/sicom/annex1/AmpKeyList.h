#pragma once

#include "common/Money.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>

class DataPacket;

// The key list of the plan's actions that the actions file AMP leaves in the year's folder
// ("AMP_DSP.XML", a client-dataset data packet): one row per AMP line with the seven codes of
// the action as the query read them (before formatting) and its resources for plan years 1 to 4.
// The budget-expense file DSP of the same run loads it to check that every appropriation belongs
// to a plan action and that the amounts agree (AMP_VERIFICA_CHAVES, AMP_VERIFICA_VALOR_RECURSO).
//
// Besides the rows, a list loaded for those checks remembers what the checks read from the
// database (the plan's first year, the appropriation sums already added up), so that a DSP
// action with several expense elements costs one query.
class AmpKeyList
{
public:
    // The seven codes of an action, compared as the texts they are.
    struct Key
    {
        QString CODPROGRAMA;
        QString CODORGAO;
        QString CODUNIDADE;
        QString CODFUNCAO;
        QString CODSUBFUNCAO;
        QString NATUREZAACAO;
        QString NROPROJATIV;
        friend bool operator==(const Key &, const Key &) = default;
    };

    struct Row
    {
        Key key;
        std::array<Money, 4> RECURSO; // RECURSO1 .. RECURSO4
    };

    static QString fileName() { return QStringLiteral("AMP_DSP.XML"); }

    bool isEmpty() const { return m_rows.isEmpty(); }
    const QList<Row> &rows() const { return m_rows; }
    void append(const Row &row);
    // The first row with the seven codes; nullptr when the list has none.
    const Row *find(const Key &key) const;

    // The list as a data packet: the seven codes as strings, RECURSO1..4 as floats (r8) written
    // in the database's decimal form.
    DataPacket toDataPacket() const;
    // A packet without one of the eleven fields, or with an amount that is not a number, throws
    // SicomError.
    static AmpKeyList fromDataPacket(const DataPacket &packet, const QString &nameForErrors);

    // Writes AMP_DSP.XML into the folder (created when missing), replacing the file only once
    // the new one is complete. Throws SicomError when the folder is not given or not writable.
    void save(const QString &folder) const;
    // Reads AMP_DSP.XML of the folder, found without regard to case. A missing or unreadable
    // file throws SicomError.
    static AmpKeyList load(const QString &folder);

    // ---- Remembered by the checks of one DSP run ----------------------------------------
    std::optional<int> anoInicialPpa;   // ANOINI of the plan (0 when the plan has none)
    QHash<QString, Money> somasDotacao; // appropriation sums by action (see PlanFiles.cpp)
    bool somasDotacaoLidas = false;     // somasDotacao filled (once per run)

private:
    static QString indexKey(const Key &key);

    QList<Row> m_rows;
    QHash<QString, int> m_index; // first row of each key
};
