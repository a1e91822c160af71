/*
 * Writes the SICOM text files one at a time for the file routines. Criar_Arquivo checks the
 * checklist, resets the per-file counters in the shared RunState, adds a row to the observer's
 * file list and opens a temporary file. GravaLinha and GravaRegistro then append Windows-1252
 * lines ending in CR LF, advancing Seq and QtdLinha. ExecutaSQL and Incrementa run the routine's
 * query, move its cursor and report progress. Fechar_Arquivo writes the optional closing record,
 * flushes, syncs and renames the file onto its own name, then completes the row. A file still open
 * at the next Criar_Arquivo, at discard or at destruction is deleted without being renamed.
 */
#include "sicom/RecordWriter.h"

#include "common/Funcoes.h"
#include "common/SafeFile.h"
#include "common/SicomError.h"
#include "data/Sql.h"
#include "sicom/FieldFormatter.h"
#include "sicom/RecordLayout.h"
#include "sicom/RunMessages.h"
#include "sicom/RunObserver.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringEncoder>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// The person's reason of a failed file operation (disk full, no permission, ...).
QString reason(const QFile &file)
{
    // Callers clear errno just before the file call, so a nonzero value belongs to that call and
    // gives the system's reason; otherwise QFile's own message is used.
    return errno != 0 ? SafeFile::reasonText(errno) : file.errorString();
}

// Codec name from which toWindows1252 builds its encoders: one to test availability, then a fresh
// one per non-ASCII character.
const char *const Windows1252 = "windows-1252";

// A bound value as it would read in the SQL, for the trace.
QString traceValue(const QVariant &value)
{
    // A null value shows as unquoted NULL, as SQL would read it.
    if (value.isNull())
        return QStringLiteral("NULL");
    // Dates are quoted as dd.MM.yyyy and numbers are bare. Anything else is quoted with inner
    // apostrophes doubled, e.g. O'Neil becomes 'O''Neil'.
    switch (value.typeId()) {
    case QMetaType::QDate:
        return QLatin1Char('\'') + value.toDate().toString(QStringLiteral("dd.MM.yyyy")) +
               QLatin1Char('\'');
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return value.toString();
    default:
        return QLatin1Char('\'') + value.toString().replace(u'\'', QStringLiteral("''")) +
               QLatin1Char('\'');
    }
}

// The heading carries NomeARQ in upper case and DescrREG, then the SQL, then the bound values
// numbered from 1, e.g. "1 = 42; 2 = 'ABC'".
QString sqlTrace(const RunState &state, const QString &sql, const QVariantList &params)
{
    QString text = QStringLiteral(" \n-- ############ ") + state.NomeARQ.toUpper() +
                   QStringLiteral(" - (") + state.DescrREG + QStringLiteral(") ############\n \n") +
                   sql;
    if (!params.isEmpty()) {
        // Values are bound, not pasted into the SQL: list them so the query can be rerun.
        QStringList shown;
        for (qsizetype i = 0; i < params.size(); ++i)
            shown << QStringLiteral("%1 = %2").arg(i + 1).arg(traceValue(params.at(i)));
        text += QStringLiteral("\n-- Parâmetros: ") + shown.join(QStringLiteral("; "));
    }
    return text;
}

} // namespace

// The state and observer are held by reference and must outlive the writer.
RecordWriter::RecordWriter(RunState &state, RunObserver &observer, QSqlDatabase db)
    : m_state(state), m_observer(observer), m_db(std::move(db))
{}

RecordWriter::~RecordWriter()
{
    // If a routine throws while a file is open, destroying the writer removes its temporary file,
    // so no partial file is left in PathTXT.
    discard();
}

QString RecordWriter::discard()
{
    // With nothing open this returns empty text, so calling it again, or after Fechar_Arquivo,
    // does nothing.
    if (!m_file.isOpen())
        return QString();
    // The file never reaches its name: an earlier complete file of that name stays.
    const QString unfinished = m_file.fileName();
    // The file is closed before it is removed.
    m_file.close();
    QFile::remove(unfinished);
    return unfinished;
}

QString RecordWriter::filePath() const
{
    // QDir::filePath joins the folder and the name, e.g. PathTXT "/saida" and NomeARQ "ORGAO" give
    // "/saida/ORGAO.TXT".
    return QDir(m_state.PathTXT).filePath(m_state.NomeARQ + QStringLiteral(".TXT"));
}

bool RecordWriter::Criar_Arquivo()
{
    // A stop is checked first, so a stopped run neither looks at the checklist nor shows the
    // unlisted-file warning.
    if (m_state.stopRequested)
        return false;
    if (!VerificaSeFazArquivo())
        return false;
    // An empty PathTXT throws instead of writing relative to the working folder.
    if (m_state.PathTXT.isEmpty())
        throw SicomError(QStringLiteral("A pasta onde os arquivos serão gerados não foi "
                                        "informada."),
                         QStringLiteral("RecordWriter::Criar_Arquivo: PathTXT vazio"));
    // A routine that ended by an error may have left its file open: it is not complete.
    discard();

    // Per-file counters. Seq starts at 1, so the first line carries sequence 1. The routine's
    // checks fill the error fields, which Fechar_Arquivo reads to choose the row's status.
    m_state.QtdLinha = 0;
    m_state.Advertencia = false;
    m_state.TipoERRO.clear();
    m_state.QtdErros = 0;
    m_state.Seq = 1;
    m_state.Arq = m_state.NomeARQ + QStringLiteral(".TXT");

    // Total progress advances once per file actually created; unticked or stopped files return
    // above without a step.
    m_observer.advanceTotalProgress();
    m_row = FileListRow();
    m_row.caption = m_state.Arq;
    m_row.type = m_state.ArqZIP;
    m_row.icon = FileListRow::SendoPreenchido;
    // The index is kept so that Fechar_Arquivo updates this same row with completeFileRow.
    m_rowIndex = m_observer.addFileRow(m_row);
    m_observer.setCurrentFileLabel(RunMessages::gerandoArquivo(m_state.Arq));
    m_observer.setCurrentRecordLabel(RunMessages::iniciandoRegistro());
    m_observer.processEvents();

    // Written under a temporary name in the same folder and renamed when closed, so that the
    // file under its own name is always complete (the earlier one until then).
    const QString path = SafeFile::temporaryPath(filePath());
    m_file.setFileName(path);
    // errno is cleared so that reason() reports only what open itself set.
    errno = 0;
    // NewOnly makes open fail rather than reuse a file already at the temporary path.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw SicomError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(filePath()), reason(m_file)),
                         path + QStringLiteral(": ") + m_file.errorString());
    return true;
}

bool RecordWriter::VerificaSeFazArquivo()
{
    const QString reduced = Funcoes::OnlyCarac(m_state.NomeARQ);
    const QString code = reduced.left(3);
    m_state.DescrARQ.clear();
    // The first entry whose first three characters equal those of the reduced name decides.
    // DescrARQ gets its text even when it is unticked.
    for (const RunState::ChecklistEntry &entry : std::as_const(m_state.checklist)) {
        if (entry.text.left(3) == code) {
            m_state.DescrARQ = entry.text;
            return entry.ticked;
        }
    }
    // No entry matched: the person is warned and the file is not produced.
    m_observer.showMessage(RunMessages::arquivoNaoListado(m_state.NomeARQ, reduced),
                           RunMessages::tituloAtencao(), RunObserver::MessageKind::Warning);
    return false;
}

ResultSet RecordWriter::ExecutaSQL(const QString &VarSQL, const QVariantList &params)
{
    // The label shows DescrREG, which the routine sets before each query.
    m_observer.setCurrentRecordLabel(RunMessages::gerandoRegistro(m_state.DescrREG));
    m_observer.appendSqlTrace(sqlTrace(m_state, VarSQL, params));
    // Parameters are bound by Sql::select, and first() puts the cursor on the first row so the
    // routine's loop can test eof at once.
    ResultSet rows = Sql::select(m_db, VarSQL, params);
    rows.first();
    m_observer.processEvents();
    return rows;
}

void RecordWriter::GravaLinha(const QString &Linha)
{
    if (!m_file.isOpen())
        throw SicomError(QStringLiteral("Erro interno: linha gravada sem arquivo aberto."),
                         QStringLiteral("RecordWriter::GravaLinha: %1").arg(m_state.NomeARQ));
    QString text = Linha;
    // CR and LF become blanks one for one, so the line keeps its length and stays a single record.
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    errno = 0;
    // CR LF is added after conversion, so it is never turned into '?'.
    const QByteArray bytes = toWindows1252(text) + QByteArrayLiteral("\r\n");
    // Buffered: the file lives under a temporary name until Fechar_Arquivo flushes, syncs and
    // checks it, so a line the disk refuses fails here or there, never in a short file.
    if (m_file.write(bytes) != bytes.size())
        throw SicomError(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(filePath()), reason(m_file)),
                         m_file.fileName() + QStringLiteral(": ") + m_file.errorString());
    // Counters move only after a successful write, so Seq afterwards is the number the next line
    // will carry.
    m_state.VsLinha = Linha;
    ++m_state.Seq;
    ++m_state.QtdLinha;
}

void RecordWriter::GravaRegistro(const RecordLayout &layout, const QStringList &values)
{
    // The layout receives the Seq of this very line; GravaLinha increments it only once the line
    // is written.
    GravaLinha(layout.line(values, m_state.Seq));
}

void RecordWriter::GravaRegistro(const RecordLayout &layout, const QHash<QString, QString> &values)
{
    GravaLinha(layout.line(values, m_state.Seq));
}

void RecordWriter::Incrementa(ResultSet &data)
{
    // The cursor moves before progress is reported, so the next loop test sees the new row.
    data.next();
    m_observer.advancePartialProgress();
    m_observer.processEvents();
}

void RecordWriter::Fechar_Arquivo(int Tambranco99)
{
    if (!m_file.isOpen())
        throw SicomError(QStringLiteral("Erro interno: fechamento sem arquivo aberto."),
                         QStringLiteral("RecordWriter::Fechar_Arquivo: %1").arg(m_state.NomeARQ));
    // With Tambranco99 0 no closing record is written. Otherwise the record is "99", a Ret field
    // of width Tambranco99 with no value, then Seq in a Ret field of width 6. Seq is already this
    // closing line's own number, e.g. 11 after 10 data lines.
    if (Tambranco99 != 0)
        GravaLinha(QStringLiteral("99") + Ret(QStringLiteral("S"), QString(), Tambranco99) +
                   Ret(QStringLiteral("N"), m_state.Seq, 6));
    m_observer.processEvents();

    // On the disk, whole, before it takes the place of an earlier file of its name.
    const QString temporary = m_file.fileName();
    const QString path = filePath();
    errno = 0;
    // Every failure closes the file, deletes the temporary file and throws, so the steps below run
    // only while all before them succeeded.
    const auto failed = [&](int error) {
        m_file.close();
        QFile::remove(temporary);
        throw SicomError(QStringLiteral("Erro ao fechar o arquivo \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), SafeFile::reasonText(error)),
                         temporary + QStringLiteral(": ") +
                             QString::fromLocal8Bit(std::strerror(error)));
    };
    // flush hands Qt's buffer to the system. EIO stands in for the reason when flush left errno at
    // 0.
    if (!m_file.flush())
        failed(errno ? errno : EIO);
    // The data are synced to the disk and checked against the file's size before the rename, so
    // the name never points at a file that is not whole.
    if (!SafeFile::syncAndCheck(m_file.handle(), m_file.size()))
        failed(errno);
    m_file.close();
    // Errors raised by close itself are checked too.
    if (m_file.error() != QFileDevice::NoError)
        failed(errno ? errno : EIO);
    // Only after the rename succeeds does the file carry its own name.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(path).constData()) != 0)
        failed(errno);

    // A file is listed only once it is renamed, so closedFiles and producedFiles hold complete
    // files only.
    m_closedFiles << path;
    if (m_state.zipProducedFiles)
        m_state.producedFiles << path;

    // The line count is read back from the file on disk.
    m_row.lines = QString::number(QuantasLin(path));
    m_row.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    m_row.size = sizeText(QFileInfo(path).size());
    // Errors outrank a warning, and a warning outranks success.
    if (m_state.QtdErros > 0) {
        m_row.status = RunMessages::registrosComErros(m_state.QtdErros);
        m_row.icon = FileListRow::DadosIncorretos;
    } else if (m_state.TipoERRO == QLatin1String("ADVERTENCIA")) {
        m_row.status = RunMessages::comAdvertencia();
        m_row.icon = FileListRow::ComAdvertencia;
    } else {
        m_row.status.clear();
        m_row.icon = FileListRow::ComSucesso;
    }
    // QtdLinha includes the closing record, so 1 means the file holds only that record and no
    // data.
    if (Tambranco99 != 0 && m_state.QtdLinha == 1)
        m_row.icon = FileListRow::NenhumaInformacao;
    m_observer.completeFileRow(m_rowIndex, m_row);
}

int RecordWriter::QuantasLin(const QString &NomeDoArquivo)
{
    QFile file(NomeDoArquivo);
    if (!file.open(QIODevice::ReadOnly))
        throw SicomError(QStringLiteral("Não foi possível ler o arquivo \"%1\".")
                             .arg(QDir::toNativeSeparators(NomeDoArquivo)),
                         file.errorString());
    int lines = 0;
    // Starting at '\n' makes an empty file count 0 lines. For example, "A\r\nB" has one '\n' and
    // ends without one, which gives 2.
    char last = '\n';
    while (!file.atEnd()) {
        // The file is read in 64 KiB chunks, so a large file is never read whole.
        const QByteArray chunk = file.read(1 << 16);
        if (chunk.isEmpty())
            break;
        lines += int(chunk.count('\n'));
        last = chunk.back();
    }
    if (file.error() != QFileDevice::NoError)
        throw SicomError(QStringLiteral("Não foi possível ler o arquivo \"%1\".")
                             .arg(QDir::toNativeSeparators(NomeDoArquivo)),
                         file.errorString());
    if (last != '\n')
        ++lines; // a last line without its line end
    return lines;
}

QByteArray RecordWriter::toWindows1252(const QString &text)
{
    // Control characters (a NUL the database gave for a byte with no character, a TAB) have no
    // place in a fixed-width line: they are replaced like a character with no Windows-1252 form.
    const auto control = [](char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F); };
    // Fast path: text that is all printable ASCII has the same bytes in Latin-1 and Windows-1252.
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80 && !control(c.unicode());
    if (ascii)
        return text.toLatin1();

    // This encoder only confirms that the codec exists; characters are encoded one at a time
    // below.
    QStringEncoder encoder(Windows1252);
    if (!encoder.isValid())
        throw SicomError(QStringLiteral("A codificação Windows-1252 dos arquivos não está "
                                        "disponível neste computador."),
                         QStringLiteral("QStringEncoder(\"windows-1252\") inválido"));
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (control(u) || c.isSurrogate()) {
            bytes += '?';
            continue;
        }
        if (u < 0x80) {
            bytes += char(u);
            continue;
        }
        // A fresh encoder per character keeps one character's error state from marking the
        // following ones.
        QStringEncoder single(Windows1252);
        const QByteArray one = single.encode(QStringView(&c, 1));
        // A byte Windows-1252 leaves undefined is no character either.
        const bool undefined =
            one.size() == 1 &&
            (quint8(one.at(0)) == 0x81 || quint8(one.at(0)) == 0x8D || quint8(one.at(0)) == 0x8F ||
             quint8(one.at(0)) == 0x90 || quint8(one.at(0)) == 0x9D);
        // A character that fails, maps to more than one byte, or maps to an undefined byte is
        // written as '?'.
        bytes += (single.hasError() || one.size() != 1 || undefined) ? QByteArray("?") : one;
    }
    return bytes;
}

QString RecordWriter::sizeText(qint64 bytes)
{
    // bytes / 1024 in thousandths, rounded a half up: bytes * 1000 / 1024 = bytes * 125 / 128.
    const qint64 thousandths = (bytes * 125 + 64) / 128;
    // Example: 1536 bytes gives (192000 + 64) / 128 = 1500 thousandths, "1,500 Kb"; 1000 bytes
    // gives 977, "0,977 Kb".
    return QString::number(thousandths / 1000) + QLatin1Char(',') +
           QString::number(thousandths % 1000).rightJustified(3, u'0') + QStringLiteral(" Kb");
}
