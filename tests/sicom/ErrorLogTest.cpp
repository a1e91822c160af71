// The generation error log: statuses, the duplicate rule, the counters and their labels,
// LOG_ERROS.XML, the court code lists and the submission row.

#include "sicom/ErrorLog.h"
#include "TestDatabase.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/Sql.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString Orgao = QStringLiteral("ORGAO.TXT");
const QString Campo = QStringLiteral("CPF do Gestor");
const QString Mensagem = QStringLiteral("O número do CPF do gestor não pode ser vazio");

class ErrorLogTest : public ::testing::Test
{
protected:
    ErrorLogTest() { log.startRun(); }

    // Logs a warning the way the tests expect callers to: set state.Advertencia first, then call
    // Log with no hint. The tests then check that Log clears that flag again.
    void warn(const QString &tipo, const QString &item, const QString &text, int registro = 1)
    {
        state.Advertencia = true;
        log.Log(tipo, item, text, {}, registro);
    }

    // Declared before log, so its path exists when log's initializer calls filePath. Members are
    // built in declaration order, and state and observer likewise exist before log receives
    // references to them. The log file goes under dados/ and the code lists are read from TD, both
    // inside this temporary folder.
    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("dados/LOG_ERROS.XML")),
                 dir.filePath(QStringLiteral("TD"))};
};

TEST_F(ErrorLogTest, SameEntryOnManyLinesIsKeptOnce)
{
    log.Log(Orgao, Campo, Mensagem, QStringLiteral("SICOM > Configurações"), 1);
    EXPECT_EQ(observer.errorCountLabel, QStringLiteral("1 Erro Encontrado."));
    // The hint differs from the first call's, yet the call is still ignored, so the hint is not
    // part of the duplicate key.
    log.Log(Orgao, Campo, Mensagem, QStringLiteral("outra dica"), 2);
    EXPECT_EQ(observer.duplicateCountLabel, QStringLiteral("1 Erro Ignorados Duplicados."));
    for (int line = 3; line <= 300; ++line)
        log.Log(Orgao, Campo, Mensagem, QStringLiteral("SICOM > Configurações"), line);

    ASSERT_EQ(log.entries().size(), 1);
    const ErrorLog::Entry &entry = log.entries().first();
    EXPECT_EQ(entry.status, QStringLiteral("ERRO"));
    EXPECT_EQ(entry.registro, 1);
    EXPECT_EQ(entry.resolver, QStringLiteral("SICOM > Configurações"));
    EXPECT_EQ(entry.data, QDate::currentDate());
    EXPECT_TRUE(entry.hora.isValid());
    EXPECT_EQ(state.ErroIgnorado, 299);
    EXPECT_EQ(state.ErrosGeral, 1);
    EXPECT_EQ(state.QtdErros, 1);
    EXPECT_EQ(observer.duplicateCountLabel, QStringLiteral("299 Erros Ignorados Duplicados."));
    EXPECT_EQ(observer.errorCountLabel, QStringLiteral("1 Erro Encontrado."));
}

// Each later call changes exactly one of file, item, message or status from the first call, so
// none matches it. Four errors and one warning give five entries.
TEST_F(ErrorLogTest, EntriesDifferingInStatusFileItemOrMessageAreAllKept)
{
    log.Log(Orgao, Campo, Mensagem, {}, 1);
    log.Log(QStringLiteral("UOC2015.TXT"), Campo, Mensagem, {}, 1);     // other file
    log.Log(Orgao, QStringLiteral("Código do Órgão"), Mensagem, {}, 1); // other item
    log.Log(Orgao, Campo, Mensagem + QLatin1Char('.'), {}, 1);          // other message
    warn(Orgao, Campo, Mensagem);                                       // same texts, but a warning

    ASSERT_EQ(log.entries().size(), 5);
    EXPECT_EQ(log.entries().last().status, QStringLiteral("ADVERTENCIA"));
    EXPECT_EQ(state.ErrosGeral, 4);
    EXPECT_EQ(state.QtdErros, 4);
    EXPECT_EQ(state.ErroIgnorado, 0);
    // With four errors the plural label is used; the duplicate label stays empty because nothing
    // was ignored.
    EXPECT_EQ(observer.errorCountLabel, QStringLiteral("4 Erros Encontrados."));
    EXPECT_EQ(observer.duplicateCountLabel, QString());
}

TEST_F(ErrorLogTest, WarningsNeverCountAsErrorsAndLastOnlyOneCall)
{
    warn(Orgao, Campo, QStringLiteral("Aviso"));
    // TipoERRO holds the status of the latest Log call, not a running tally.
    EXPECT_EQ(state.TipoERRO, QStringLiteral("ADVERTENCIA"));
    EXPECT_FALSE(state.Advertencia);
    EXPECT_EQ(state.ErrosGeral, 0);
    EXPECT_EQ(state.QtdErros, 0);
    EXPECT_EQ(observer.errorCountLabel, QString());

    // No warning flag is set before this call, so it is logged as ERRO even right after a warning.
    log.Log(Orgao, Campo, QStringLiteral("Depois do aviso"), {}, 2);
    EXPECT_EQ(state.TipoERRO, QStringLiteral("ERRO"));
    ASSERT_EQ(log.entries().size(), 2);
    EXPECT_EQ(log.entries().at(1).status, QStringLiteral("ERRO"));
    EXPECT_EQ(state.ErrosGeral, 1);

    // A duplicate warning still marks the file's latest status and is cleared.
    warn(Orgao, Campo, QStringLiteral("Aviso"), 7);
    EXPECT_EQ(state.TipoERRO, QStringLiteral("ADVERTENCIA"));
    EXPECT_FALSE(state.Advertencia);
    // This warning matches the one logged at registro 1 even though it names registro 7, so it is
    // ignored; the status and flag still change as for a new warning.
    EXPECT_EQ(state.ErroIgnorado, 1);
}

TEST_F(ErrorLogTest, StartOfRunResetsAndKeepsThePreviousLogFileUntilTheNewOneIsSaved)
{
    // The second call is a duplicate, so save writes a single entry.
    log.Log(Orgao, Campo, Mensagem, {}, 1);
    log.Log(Orgao, Campo, Mensagem, {}, 2);
    log.save();
    // A nonzero value is set by hand to show that startRun clears QtdErros no matter how it was
    // reached.
    state.QtdErros = 5;
    log.startRun();
    // startRun empties the in-memory entries and counters but leaves the saved file on disk, which
    // still loads with its one entry.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(state.ErrosGeral, 0);
    EXPECT_EQ(state.QtdErros, 0);
    EXPECT_EQ(state.ErroIgnorado, 0);
    // A run killed now leaves the previous run's log readable.
    EXPECT_EQ(ErrorLog::load(log.logFilePath()).size(), 1);

    // After a duplicate-free restart the same entry is new again.
    log.Log(Orgao, Campo, Mensagem, {}, 1);
    EXPECT_EQ(log.entries().size(), 1);
    EXPECT_EQ(state.ErroIgnorado, 0);

    // Saving an empty run still writes the column layout. The expected eight fields give widths
    // for the string columns and 0 for the i4, date and time columns.
    log.startRun();
    log.save();
    const DataPacket packet = DataPacket::load(log.logFilePath());
    EXPECT_TRUE(packet.rows.isEmpty());
    QStringList fields;
    for (const DataPacketField &field : packet.fields())
        fields << QStringLiteral("%1:%2:%3").arg(field.name, field.type).arg(field.width);
    EXPECT_EQ(fields,
              QStringList(
                  {QStringLiteral("STATUS:string:11"), QStringLiteral("TIPOARQUIVO:string:50"),
                   QStringLiteral("ARQUIVO:string:50"), QStringLiteral("REGISTRO:i4:0"),
                   QStringLiteral("DESCRICAO:string:5000"), QStringLiteral("RESOLVER:string:5000"),
                   QStringLiteral("DATA:date:0"), QStringLiteral("HORA:time:0")}));
}

// The warning's text uses quotes, an ampersand, angle brackets, a leading space and registro 0,
// checking that these survive a save and load unchanged.
TEST_F(ErrorLogTest, LogFileIsReadBackEntryForEntry)
{
    log.Log(Orgao, Campo, Mensagem, QStringLiteral("SICOM > Configurações > Entidade"), 12);
    warn(QStringLiteral("FonteDeRecurso"), QStringLiteral(" Fonte de Recurso: 3.00.000"),
         QStringLiteral("Entidade/Conta Corrente - Conta: 1/123 \"aspas\" & <sinais>"), 0);
    log.save();

    const QList<ErrorLog::Entry> read = ErrorLog::load(log.logFilePath());
    ASSERT_EQ(read.size(), 2);
    for (qsizetype i = 0; i < read.size(); ++i) {
        const ErrorLog::Entry &a = log.entries().at(i);
        const ErrorLog::Entry &b = read.at(i);
        EXPECT_EQ(b.status, a.status);
        EXPECT_EQ(b.tipoArquivo, a.tipoArquivo);
        EXPECT_EQ(b.arquivo, a.arquivo);
        EXPECT_EQ(b.registro, a.registro);
        EXPECT_EQ(b.descricao, a.descricao);
        EXPECT_EQ(b.resolver, a.resolver);
        EXPECT_EQ(b.data, a.data);
        EXPECT_EQ(b.hora, a.hora);
    }

    // After deletion, loading the missing file gives an empty list, and a second delete is
    // expected not to fail.
    log.deleteLogFile();
    EXPECT_FALSE(QFile::exists(log.logFilePath()));
    EXPECT_TRUE(ErrorLog::load(log.logFilePath()).isEmpty());
    log.deleteLogFile(); // nothing to delete is fine
}

// The court's code lists, written by the test as data packets.
class ReferenceTablesTest : public ErrorLogTest
{
protected:
    // Writes four code lists before each test: two are consulted for type F, one for FC and one
    // for SF.
    ReferenceTablesTest()
    {
        QDir().mkpath(folder());
        writeTable(QStringLiteral("MS_Fontes_Recursos_2012.xml"),
                   {QStringLiteral("100000"), QStringLiteral("101000")});
        writeTable(QStringLiteral("MS_FONTE_RECURSOS_INDIRETA_FUNDOS.XML"),
                   {QStringLiteral("190000")});
        writeTable(QStringLiteral("ms_funcao.XML"), {QStringLiteral("04"), QStringLiteral("10")});
        writeTable(QStringLiteral("MS_SubFuncao.xml"),
                   {QStringLiteral("122"), QStringLiteral("301")});
    }

    QString folder() const { return dir.filePath(QStringLiteral("TD")); }

    // Builds a Codigo/Descricao packet with one row per code. withEmptyRow appends a row with no
    // Codigo set, used to test matching an empty value.
    void writeTable(const QString &name, const QStringList &codes, bool withEmptyRow = false)
    {
        DataPacket packet({{QStringLiteral("Codigo"), QStringLiteral("string"), 10, {}},
                           {QStringLiteral("Descricao"), QStringLiteral("string"), 100, {}}});
        for (const QString &code : codes) {
            DataPacketRow row;
            row.set(QStringLiteral("Codigo"), code);
            row.set(QStringLiteral("Descricao"), QStringLiteral("Descrição ") + code);
            packet.rows << row;
        }
        if (withEmptyRow) {
            DataPacketRow row;
            row.set(QStringLiteral("Descricao"), QStringLiteral("sem código"));
            packet.rows << row;
        }
        // Overwrites any earlier file of that name, which lets a test change a list in the middle
        // of a run.
        packet.save(QDir(folder()).filePath(name));
    }
};

// Matching is exact on the string: "10000" and "100000 " fail next to "100000". Type F accepts
// "190000", which appears only in the second fonte list. Type D accepts any value, and the unknown
// type X throws SicomError.
TEST_F(ReferenceTablesTest, CodesAreLookedUpExactlyInTheirLists)
{
    const struct
    {
        const char *valor;
        const char *tipo;
        bool valid;
    } cases[] = {
        {"100000", "F", true}, {"190000", "F", true},   {"999999", "F", false},
        {"10000", "F", false}, {"100000 ", "F", false}, {"04", "FC", true},
        {"4", "FC", false},    {"122", "FC", false},    {"122", "SF", true},
        {"04", "SF", false},   {"", "SF", false},       {"qualquer", "D", true},
    };
    for (const auto &c : cases) {
        // Labels any failure with the type and value of the case being checked.
        SCOPED_TRACE(std::string(c.tipo) + " \"" + c.valor + "\"");
        EXPECT_EQ(log.Valida_Campos_Arquivos(QString::fromUtf8(c.valor), QString::fromUtf8(c.tipo)),
                  c.valid);
    }
    EXPECT_THROW(log.Valida_Campos_Arquivos(QStringLiteral("1"), QStringLiteral("X")), SicomError);
}

// The list on disk loses "10" after the first lookup, but the answer stays true until startRun
// makes the log read the list again.
TEST_F(ReferenceTablesTest, ListsAreReadOncePerRun)
{
    EXPECT_TRUE(log.Valida_Campos_Arquivos(QStringLiteral("10"), QStringLiteral("FC")));
    writeTable(QStringLiteral("ms_funcao.XML"), {QStringLiteral("04")});
    EXPECT_TRUE(log.Valida_Campos_Arquivos(QStringLiteral("10"), QStringLiteral("FC")));
    log.startRun();
    EXPECT_FALSE(log.Valida_Campos_Arquivos(QStringLiteral("10"), QStringLiteral("FC")));
}

TEST_F(ReferenceTablesTest, RowWithoutCodeMatchesTheEmptyValue)
{
    // Rewrites the subfuncao list with an extra row whose Codigo is unset.
    writeTable(QStringLiteral("MS_SubFuncao.xml"), {QStringLiteral("122")}, true);
    EXPECT_TRUE(log.Valida_Campos_Arquivos(QString(), QStringLiteral("SF")));
}

TEST_F(ReferenceTablesTest, MissingListEndsTheRun)
{
    QFile::remove(QDir(folder()).filePath(QStringLiteral("MS_FONTE_RECURSOS_INDIRETA_FUNDOS.XML")));
    // Found in the first list: the second one is not needed.
    EXPECT_TRUE(log.Valida_Campos_Arquivos(QStringLiteral("100000"), QStringLiteral("F")));
    try {
        // "190000" is not in the first list, so the missing second list is needed and the lookup
        // throws.
        log.Valida_Campos_Arquivos(QStringLiteral("190000"), QStringLiteral("F"));
        FAIL() << "no error";
    } catch (const SicomError &e) {
        // The expected name in the message differs in letter case from the file removed above, and
        // QString::contains compares case-sensitively by default.
        EXPECT_TRUE(e.message().contains(QStringLiteral("MS_fonte_recursos_indireta_fundos.xml")))
            << e.message().toStdString();
    }
    QFile::remove(QDir(folder()).filePath(QStringLiteral("MS_SubFuncao.xml")));
    EXPECT_THROW(log.Valida_Campos_Arquivos(QStringLiteral("122"), QStringLiteral("SF")),
                 SicomError);
    // Type D needs no list, so it still succeeds after the lists are gone.
    EXPECT_TRUE(log.Valida_Campos_Arquivos(QStringLiteral("122"), QStringLiteral("D")));
}

TEST_F(ErrorLogTest, SubmissionRowIsWrittenToTheDatabase)
{
    TestDatabase db;
    // The expected OBS is "TIPOBAL: " + LOGNOMEEMP + ";" + TIPOGERACAO. The leading space in
    // TIPOGERACAO supplies the space after the semicolon.
    state.LOGNOMEEMP = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ");
    state.TIPOGERACAO = QStringLiteral(" Arquivos Gerados: SUBANEXO II - BALANCETES;");
    log.LOG_GERACAO_SICOM(db.connection(), QStringLiteral("2015"), QStringLiteral("03"),
                          QStringLiteral("1"));
    state.TIPOGERACAO = QStringLiteral(" Arquivos Gerados: SUBANEXO I - PPA - LDO - LOA;");
    log.LOG_GERACAO_SICOM(db.connection(), QStringLiteral("2015"), QString(), QStringLiteral("1"));

    ResultSet rows = Sql::select(db.connection(),
                                 QStringLiteral("SELECT ID, MODULO, EXERCICIO, ESTADO, EMPRESA, "
                                                "DATA, HORA, OBS, LOGIN, MES_REF "
                                                "FROM LOG_PRESTACAO_CONTAS ORDER BY ID"));
    ASSERT_EQ(rows.size(), 2);
    // IDs are positive and rise in insertion order.
    EXPECT_GT(rows.integer(0, QStringLiteral("ID")), 0);
    EXPECT_GT(rows.integer(1, QStringLiteral("ID")), rows.integer(0, QStringLiteral("ID")));
    EXPECT_EQ(rows.text(0, QStringLiteral("MODULO")), QStringLiteral("SICOM"));
    // Year, month and company are passed as strings and read back as integers: "2015" gives 2015,
    // "03" gives 3 and "1" gives 1.
    EXPECT_EQ(rows.integer(0, QStringLiteral("EXERCICIO")), 2015);
    EXPECT_EQ(rows.text(0, QStringLiteral("ESTADO")), QStringLiteral("MS"));
    EXPECT_EQ(rows.integer(0, QStringLiteral("EMPRESA")), 1);
    EXPECT_EQ(rows.date(0, QStringLiteral("DATA")), QDate::currentDate());
    EXPECT_FALSE(rows.value(0, QStringLiteral("HORA")).isNull());
    EXPECT_EQ(rows.text(0, QStringLiteral("OBS")),
              QStringLiteral("TIPOBAL: 0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ; Arquivos Gerados: "
                             "SUBANEXO II - BALANCETES;"));
    // LOGIN is expected to hold an empty string rather than NULL.
    EXPECT_FALSE(rows.value(0, QStringLiteral("LOGIN")).isNull());
    EXPECT_EQ(rows.text(0, QStringLiteral("LOGIN")), QString());
    EXPECT_EQ(rows.integer(0, QStringLiteral("MES_REF")), 3);
    // The planning run has no reference month.
    EXPECT_TRUE(rows.value(1, QStringLiteral("MES_REF")).isNull());
}

// A non-numeric month and an over-long company name must each raise SicomError.
TEST_F(ErrorLogTest, SubmissionRowFailureIsAnError)
{
    TestDatabase db;
    EXPECT_THROW(log.LOG_GERACAO_SICOM(db.connection(), QStringLiteral("2015"),
                                       QStringLiteral("MAR"), QStringLiteral("1")),
                 SicomError);
    state.LOGNOMEEMP = QString(300, u'X'); // longer than the OBS column
    EXPECT_THROW(log.LOG_GERACAO_SICOM(db.connection(), QStringLiteral("2015"),
                                       QStringLiteral("03"), QStringLiteral("1")),
                 SicomError);
    // Neither failed call may leave a partial row behind, so the table stays empty.
    EXPECT_EQ(
        Sql::scalar(db.connection(), QStringLiteral("SELECT COUNT(*) FROM LOG_PRESTACAO_CONTAS"))
            .toInt(),
        0);
}

} // namespace
