#pragma once

#include "sicom/ReferenceCodes.h"

#include <QDate>
#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QTime>

class DataPacket;

// Field names of the log's entries in LOG_ERROS.XML (and of the printed report's rows).
namespace LogFields {
inline const QString Status = QStringLiteral("STATUS");
inline const QString TipoArquivo = QStringLiteral("TIPOARQUIVO");
inline const QString Arquivo = QStringLiteral("ARQUIVO");
inline const QString Registro = QStringLiteral("REGISTRO");
inline const QString Descricao = QStringLiteral("DESCRICAO");
inline const QString Resolver = QStringLiteral("RESOLVER");
inline const QString Data = QStringLiteral("DATA");
inline const QString Hora = QStringLiteral("HORA");
} // namespace LogFields
class RunObserver;
struct RunState;

// The error log of a generation run: every problem found in the data or the configuration,
// with where it is (file, item, line number), what is wrong and how to correct it. Entries are
// errors or warnings (RunState::Advertencia set just before the call); an entry identical to
// an earlier one (same status, file, item and message) is counted as a duplicate, not kept.
// The log is saved as LOG_ERROS.XML (a client-dataset data packet) for the window and the
// printed report.
//
// The log also answers the court code-list lookups of the file routines
// (Valida_Campos_Arquivos) and writes the submission row of a finished run
// (LOG_GERACAO_SICOM).
class ErrorLog
{
public:
    struct Entry
    {
        QString status;      // "ERRO" or "ADVERTENCIA"
        QString tipoArquivo; // TIPOARQUIVO: file being written (Arq) or pre-check topic
        QString arquivo;     // ARQUIVO: the item concerned
        int registro = 0;    // REGISTRO: Seq of the line being built; 0 for pre-checks
        QString descricao;   // DESCRICAO: the message
        QString resolver;    // RESOLVER: where to correct it (may be empty)
        QDate data;
        QTime hora;
    };

    static QString fileName() { return QStringLiteral("LOG_ERROS.XML"); }

    // logFilePath: where LOG_ERROS.XML is kept (the per-user data folder);
    // referenceFolder: the shared-tables folder with the court's code lists.
    ErrorLog(RunState &state, RunObserver &observer, QString logFilePath,
             QString referenceFolder = {});

    // Start of a run: counters to 0, the log emptied, the code lists forgotten. LOG_ERROS.XML
    // is left as it is: the previous run's log is replaced only by save(), when this run's log
    // is complete (a run killed on the way leaves the previous log readable).
    void startRun();

    // Records one entry: a warning when RunState::Advertencia is set, else an error.
    // Duplicates only raise ErroIgnorado. Advertencia is cleared afterwards.
    void Log(const QString &tipoarquivo, const QString &arquivo, const QString &descricao,
             const QString &resolver, int registro);

    const QList<Entry> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

    const QString &logFilePath() const { return m_logFilePath; }
    // Writes the log to LOG_ERROS.XML, replacing the file as a whole once the new one is on the
    // disk; a failure throws SicomError and keeps the previous file.
    void save() const;
    // Deletes LOG_ERROS.XML when present.
    void deleteLogFile() const;
    // The log as a data packet, with the eight fields of LOG_ERROS.XML.
    DataPacket toDataPacket() const;
    // Entries of a LOG_ERROS.XML file; a missing file gives an empty list, an unreadable one
    // throws SicomError.
    static QList<Entry> load(const QString &path);

    // True when Valor is a valid code of the kind: "F" fund source (either fund-source list),
    // "FC" government function, "SF" sub-function, "D" expense element (not looked up: always
    // true). A missing code-list file throws SicomError, which ends the run.
    bool Valida_Campos_Arquivos(const QString &Valor, const QString &tipo);
    ReferenceCodes &referenceCodes() { return m_references; }

    // Appends the submission row of the finished run to LOG_PRESTACAO_CONTAS (OBS from
    // LOGNOMEEMP and TIPOGERACAO). A failure throws SicomError.
    void LOG_GERACAO_SICOM(const QSqlDatabase &db, const QString &Exercicio, const QString &mes,
                           const QString &empresa);

private:
    struct Key
    {
        QString status;
        QString tipoArquivo;
        QString arquivo;
        QString descricao;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.status, key.tipoArquivo, key.arquivo, key.descricao);
        }
    };

    RunState &m_state;
    RunObserver &m_observer;
    QString m_logFilePath;
    ReferenceCodes m_references;
    QList<Entry> m_entries;
    QSet<Key> m_keys; // duplicate keys of the entries
};
