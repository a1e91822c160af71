/*
 * Keeps the entries of one generation run in memory and turns them into LOG_ERROS.XML. startRun
 * resets the shared RunState counters and the lists. Each Log call then either adds an entry or
 * counts a duplicate through the key set, and reports the counts to the observer. save writes the
 * collected entries through toDataPacket, and load reads such a file back into entries. The same
 * object answers code lookups from the reference lists it holds and writes the run's row to
 * LOG_PRESTACAO_CONTAS.
 */
#include "sicom/ErrorLog.h"

#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/Sql.h"
#include "sicom/RunMessages.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Erro = QStringLiteral("ERRO");
const QString Advertencia = QStringLiteral("ADVERTENCIA");

// The fields of LOG_ERROS.XML. STATUS is the fixed-width text of 11 characters; the values are
// stored without padding, so readers compare them as they are.
QList<DataPacketField> logFields()
{
    const QString text = QStringLiteral("string");
    return {
        {LogFields::Status, text, 11, {}},
        {LogFields::TipoArquivo, text, 50, {}},
        {LogFields::Arquivo, text, 50, {}},
        {LogFields::Registro, QStringLiteral("i4"), 0, {}},
        {LogFields::Descricao, text, 5000, {}},
        {LogFields::Resolver, text, 5000, {}},
        {LogFields::Data, QStringLiteral("date"), 0, {}},
        {LogFields::Hora, QStringLiteral("time"), 0, {}},
    };
}

// A text that must hold a whole number for the database, or nothing (NULL).
QVariant integerOrNull(const QString &text, const QString &what)
{
    const QString trimmed = text.trimmed();
    // An empty or blank text becomes a null integer, so the column gets NULL rather than 0; "2015"
    // gives 2015 and "20a5" throws.
    if (trimmed.isEmpty())
        return QVariant(QMetaType::fromType<int>());
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok)
        throw SicomError(
            QStringLiteral("O valor \"%1\" de %2 não é um número inteiro.").arg(text, what),
            QStringLiteral("LOG_GERACAO_SICOM"));
    return value;
}

} // namespace

ErrorLog::ErrorLog(RunState &state, RunObserver &observer, QString logFilePath,
                   QString referenceFolder)
    : m_state(state), m_observer(observer), m_logFilePath(std::move(logFilePath)),
      m_references(std::move(referenceFolder))
{}

void ErrorLog::startRun()
{
    m_state.ErrosGeral = 0;
    m_state.QtdErros = 0;
    m_state.ErroIgnorado = 0;
    m_entries.clear();
    m_keys.clear();
    // Any reference code lists loaded during an earlier run are dropped along with the entries.
    m_references.clear();
    // LOG_ERROS.XML keeps the previous run's log until this run saves its own, complete one.
}

void ErrorLog::Log(const QString &tipoarquivo, const QString &arquivo, const QString &descricao,
                   const QString &resolver, int registro)
{
    // Advertencia applies to this one call only: it is cleared at the end, duplicates included, so
    // each warning needs the flag set again right before its own Log call.
    const QString status = m_state.Advertencia ? Advertencia : Erro;
    m_state.TipoERRO = status;

    Key key{status, tipoarquivo, arquivo, descricao};
    if (m_keys.contains(key)) {
        ++m_state.ErroIgnorado;
        m_observer.setDuplicateCountLabel(RunMessages::errosIgnorados(m_state.ErroIgnorado));
    } else {
        // Only errors raise ErrosGeral and QtdErros; a warning is stored but not counted.
        if (status == Erro) {
            ++m_state.ErrosGeral;
            ++m_state.QtdErros;
            m_observer.setErrorCountLabel(RunMessages::errosEncontrados(m_state.ErrosGeral));
        }
        m_keys.insert(std::move(key));
        m_entries.append({status, tipoarquivo, arquivo, registro, descricao, resolver,
                          QDate::currentDate(), QTime::currentTime()});
    }
    // Runs for duplicates as well, so the observer processes pending events after every call.
    m_observer.processEvents();
    m_state.Advertencia = false;
}

DataPacket ErrorLog::toDataPacket() const
{
    DataPacket packet(logFields());
    packet.rows.reserve(m_entries.size());
    for (const Entry &entry : m_entries) {
        DataPacketRow row;
        row.set(LogFields::Status, entry.status);
        row.set(LogFields::TipoArquivo, entry.tipoArquivo);
        row.set(LogFields::Arquivo, entry.arquivo);
        row.setInt(LogFields::Registro, entry.registro);
        row.set(LogFields::Descricao, entry.descricao);
        row.set(LogFields::Resolver, entry.resolver);
        row.setDate(LogFields::Data, entry.data);
        row.setTime(LogFields::Hora, entry.hora);
        packet.rows.append(row);
    }
    return packet;
}

void ErrorLog::save() const
{
    const QString folder = QFileInfo(m_logFilePath).absolutePath();
    // mkpath also succeeds when the folder already exists; only a folder that cannot be created
    // throws.
    if (!QDir().mkpath(folder))
        throw SicomError(QStringLiteral("Não foi possível criar a pasta \"%1\" do log de erros.")
                             .arg(QDir::toNativeSeparators(folder)),
                         m_logFilePath);
    // Written whole under a temporary name and renamed: a failed save (disk full) throws and
    // keeps the previous log.
    toDataPacket().save(m_logFilePath);
}

void ErrorLog::deleteLogFile() const
{
    // A missing file is not an error; only one that exists and cannot be removed throws.
    if (QFileInfo::exists(m_logFilePath) && !QFile::remove(m_logFilePath))
        throw SicomError(QStringLiteral("Não foi possível apagar o arquivo \"%1\".")
                             .arg(QDir::toNativeSeparators(m_logFilePath)),
                         m_logFilePath);
}

QList<ErrorLog::Entry> ErrorLog::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return {};
    const DataPacket packet = DataPacket::load(path);
    QList<Entry> entries;
    entries.reserve(packet.rows.size());
    for (const DataPacketRow &row : packet.rows) {
        Entry entry;
        // STATUS is trimmed, so a value padded to the field's 11 characters still reads as "ERRO"
        // or "ADVERTENCIA".
        entry.status = row.value(LogFields::Status).trimmed();
        entry.tipoArquivo = row.value(LogFields::TipoArquivo);
        entry.arquivo = row.value(LogFields::Arquivo);
        entry.registro = int(row.integer(LogFields::Registro));
        entry.descricao = row.value(LogFields::Descricao);
        entry.resolver = row.value(LogFields::Resolver);
        entry.data = row.date(LogFields::Data);
        entry.hora = row.time(LogFields::Hora);
        entries.append(entry);
    }
    return entries;
}

bool ErrorLog::Valida_Campos_Arquivos(const QString &Valor, const QString &tipo)
{
    // "F" accepts a code found in either fund-source list; the second list is consulted only when
    // the first lacks the code.
    if (tipo == QLatin1String("F"))
        return m_references.contains(QStringLiteral("MS_Fontes_Recursos_2012.xml"), Valor) ||
               m_references.contains(QStringLiteral("MS_fonte_recursos_indireta_fundos.xml"),
                                     Valor);
    if (tipo == QLatin1String("FC"))
        return m_references.contains(QStringLiteral("MS_Funcao.xml"), Valor);
    if (tipo == QLatin1String("SF"))
        return m_references.contains(QStringLiteral("MS_SubFuncao.xml"), Valor);
    // "D" is accepted without any lookup, whatever the value.
    if (tipo == QLatin1String("D"))
        return true;
    // An unknown kind throws instead of returning false, so a misspelt kind ends the run rather
    // than marking every value invalid.
    throw SicomError(
        QStringLiteral("Erro interno: tipo de validação \"%1\" desconhecido.").arg(tipo),
        QStringLiteral("ErrorLog::Valida_Campos_Arquivos"));
}

void ErrorLog::LOG_GERACAO_SICOM(const QSqlDatabase &db, const QString &Exercicio,
                                 const QString &mes, const QString &empresa)
{
    // With LOGNOMEEMP "X" and TIPOGERACAO "Y" the note reads "TIPOBAL: X;Y".
    const QString obs =
        QStringLiteral("TIPOBAL: ") + m_state.LOGNOMEEMP + QLatin1Char(';') + m_state.TIPOGERACAO;
    const QDateTime now = QDateTime::currentDateTime();
    // ID is passed as 0 and LOGIN as an empty text. An empty mes, as in a planning run, stores a
    // NULL MES_REF, while a non-numeric year, entity or month throws before the insert.
    Sql::execute(db,
                 QStringLiteral("INSERT INTO LOG_PRESTACAO_CONTAS (ID, MODULO, EXERCICIO, ESTADO, "
                                "EMPRESA, DATA, HORA, OBS, LOGIN, MES_REF) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {0, QStringLiteral("SICOM"), integerOrNull(Exercicio, QStringLiteral("exercício")),
                  QStringLiteral("MS"), integerOrNull(empresa, QStringLiteral("entidade")),
                  now.date(), now.time(), obs, QString(QLatin1String("")),
                  integerOrNull(mes, QStringLiteral("mês de referência"))});
}
