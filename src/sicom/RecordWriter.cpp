#include "sicom/RecordWriter.h"

#include "common/Funcoes.h"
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

namespace {

const char *const Windows1252 = "windows-1252";

// A bound value as it would read in the SQL, for the trace.
QString traceValue(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("NULL");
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

RecordWriter::RecordWriter(RunState &state, RunObserver &observer, QSqlDatabase db)
    : m_state(state), m_observer(observer), m_db(std::move(db))
{}

RecordWriter::~RecordWriter()
{
    if (m_file.isOpen())
        m_file.close();
}

QString RecordWriter::filePath() const
{
    return QDir(m_state.PathTXT).filePath(m_state.NomeARQ + QStringLiteral(".TXT"));
}

bool RecordWriter::Criar_Arquivo()
{
    if (m_state.stopRequested)
        return false;
    if (!VerificaSeFazArquivo())
        return false;
    if (m_state.PathTXT.isEmpty())
        throw SicomError(QStringLiteral("A pasta onde os arquivos serão gerados não foi "
                                        "informada."),
                         QStringLiteral("RecordWriter::Criar_Arquivo: PathTXT vazio"));
    // A routine that ended by an error may have left its file open.
    if (m_file.isOpen())
        m_file.close();

    m_state.QtdLinha = 0;
    m_state.Advertencia = false;
    m_state.TipoERRO.clear();
    m_state.QtdErros = 0;
    m_state.Seq = 1;
    m_state.Arq = m_state.NomeARQ + QStringLiteral(".TXT");

    m_observer.advanceTotalProgress();
    m_row = FileListRow();
    m_row.caption = m_state.Arq;
    m_row.type = m_state.ArqZIP;
    m_row.icon = FileListRow::SendoPreenchido;
    m_rowIndex = m_observer.addFileRow(m_row);
    m_observer.setCurrentFileLabel(RunMessages::gerandoArquivo(m_state.Arq));
    m_observer.setCurrentRecordLabel(RunMessages::iniciandoRegistro());
    m_observer.processEvents();

    const QString path = filePath();
    if (QFileInfo::exists(path) && !QFile::remove(path))
        throw SicomError(QStringLiteral("Não foi possível apagar o arquivo \"%1\". Verifique se "
                                        "ele está aberto em outro programa.")
                             .arg(QDir::toNativeSeparators(path)),
                         path);
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw SicomError(QStringLiteral("Não foi possível criar o arquivo \"%1\".")
                             .arg(QDir::toNativeSeparators(path)),
                         m_file.errorString());
    return true;
}

bool RecordWriter::VerificaSeFazArquivo()
{
    const QString reduced = Funcoes::OnlyCarac(m_state.NomeARQ);
    const QString code = reduced.left(3);
    m_state.DescrARQ.clear();
    for (const RunState::ChecklistEntry &entry : std::as_const(m_state.checklist)) {
        if (entry.text.left(3) == code) {
            m_state.DescrARQ = entry.text;
            return entry.ticked;
        }
    }
    m_observer.showMessage(RunMessages::arquivoNaoListado(m_state.NomeARQ, reduced),
                           RunMessages::tituloAtencao(), RunObserver::MessageKind::Warning);
    return false;
}

ResultSet RecordWriter::ExecutaSQL(const QString &VarSQL, const QVariantList &params)
{
    m_observer.setCurrentRecordLabel(RunMessages::gerandoRegistro(m_state.DescrREG));
    m_observer.appendSqlTrace(sqlTrace(m_state, VarSQL, params));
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
    text.replace(u'\r', u' ').replace(u'\n', u' ');
    const QByteArray bytes = toWindows1252(text) + QByteArrayLiteral("\r\n");
    if (m_file.write(bytes) != bytes.size() || !m_file.flush())
        throw SicomError(QStringLiteral("Erro ao gravar o arquivo \"%1\".")
                             .arg(QDir::toNativeSeparators(m_file.fileName())),
                         m_file.errorString());
    m_state.VsLinha = Linha;
    ++m_state.Seq;
    ++m_state.QtdLinha;
}

void RecordWriter::GravaRegistro(const RecordLayout &layout, const QStringList &values)
{
    GravaLinha(layout.line(values, m_state.Seq));
}

void RecordWriter::GravaRegistro(const RecordLayout &layout, const QHash<QString, QString> &values)
{
    GravaLinha(layout.line(values, m_state.Seq));
}

void RecordWriter::Incrementa(ResultSet &data)
{
    data.next();
    m_observer.advancePartialProgress();
    m_observer.processEvents();
}

void RecordWriter::Fechar_Arquivo(int Tambranco99)
{
    if (!m_file.isOpen())
        throw SicomError(QStringLiteral("Erro interno: fechamento sem arquivo aberto."),
                         QStringLiteral("RecordWriter::Fechar_Arquivo: %1").arg(m_state.NomeARQ));
    if (Tambranco99 != 0)
        GravaLinha(QStringLiteral("99") + Ret(QStringLiteral("S"), QString(), Tambranco99) +
                   Ret(QStringLiteral("N"), m_state.Seq, 6));
    m_observer.processEvents();

    const QString path = m_file.fileName();
    m_file.close();
    if (m_file.error() != QFileDevice::NoError)
        throw SicomError(
            QStringLiteral("Erro ao fechar o arquivo \"%1\".").arg(QDir::toNativeSeparators(path)),
            m_file.errorString());

    if (m_state.zipProducedFiles)
        m_state.producedFiles << path;

    m_row.lines = QString::number(QuantasLin(path));
    m_row.date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    m_row.size = sizeText(QFileInfo(path).size());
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
    char last = '\n';
    while (!file.atEnd()) {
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
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return text.toLatin1();

    QStringEncoder encoder(Windows1252);
    if (!encoder.isValid())
        throw SicomError(QStringLiteral("A codificação Windows-1252 dos arquivos não está "
                                        "disponível neste computador."),
                         QStringLiteral("QStringEncoder(\"windows-1252\") inválido"));
    QByteArray bytes = encoder.encode(text);
    if (!encoder.hasError() && bytes.size() == text.size())
        return bytes;

    // Some unit has no Windows-1252 form: take the units one by one.
    bytes.clear();
    bytes.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        if (c.isSurrogate()) {
            bytes += '?';
            continue;
        }
        QStringEncoder single(Windows1252);
        const QByteArray one = single.encode(QStringView(&c, 1));
        bytes += (single.hasError() || one.size() != 1) ? QByteArray("?") : one;
    }
    return bytes;
}

QString RecordWriter::sizeText(qint64 bytes)
{
    // bytes / 1024 in thousandths, rounded a half up: bytes * 1000 / 1024 = bytes * 125 / 128.
    const qint64 thousandths = (bytes * 125 + 64) / 128;
    return QString::number(thousandths / 1000) + QLatin1Char(',') +
           QString::number(thousandths % 1000).rightJustified(3, u'0') + QStringLiteral(" Kb");
}
