// The record writer: file creation from the checklist, lines and closing record on disk, the
// file-list row it completes, the output bytes, and the queries it runs.

#include "LayoutAssertions.h"

#include "TestDatabase.h"
#include "common/SafeFile.h"
#include "common/SicomError.h"
#include "sicom/ErrorLog.h"
#include "sicom/FieldFormatter.h"
#include "sicom/RecordLayout.h"
#include "sicom/RecordWriter.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>

namespace {

// Same layout as in the layout tests: 23-character lines, so each line on disk is 25 bytes with
// its CRLF.
const RecordLayout Orgao(QStringLiteral("10"),
                         {Layouts::field("CODORGAO", "N", 2),
                          Layouts::field("CPFGESTOR", "CPFSemPontos", 11),
                          Layouts::field("TIPOORGAO", "N", 2)},
                         15);

// A record with a name, to see the bytes of accented and foreign characters.
const RecordLayout Nome(QStringLiteral("10"), {Layouts::field("NOME", "S", 12)}, 12);

// Each entry's text begins with a file's short name, padded, then " - " and a description; all
// start ticked.
QList<RunState::ChecklistEntry> planningChecklist()
{
    QList<RunState::ChecklistEntry> entries;
    for (const char *text :
         {"AMP   - ARQUIVO DAS AÇÕES E METAS DO PPA", "IDE   - ARQUIVO DE IDENTIFICAÇÃO",
          "ISI   - ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA", "ORGAO - ARQUIVO DOS ÓRGÃOS",
          "UOC   - ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"})
        entries.append({QString::fromUtf8(text), true});
    return entries;
}

class RecordWriterTest : public ::testing::Test
{
protected:
    // PathTXT ends with a slash because path() and the writer append bare file names to it; the
    // expected full paths below depend on that.
    RecordWriterTest()
    {
        state.PathTXT = dir.path() + QStringLiteral("/PPA_LDO_LOA/");
        // Made here because Criar_Arquivo throws when the folder does not exist (see
        // MissingFolderIsAnError).
        QDir().mkpath(state.PathTXT);
        // ArqZIP is what the file-list row shows as its type.
        state.ArqZIP = QStringLiteral("PPA_LDO_LOA");
        state.Exerc = QStringLiteral("2015");
        // The checklist decides which NomeARQ values become files and supplies DescrARQ.
        state.checklist = planningChecklist();
    }

    QString path(const QString &name) const { return state.PathTXT + name; }

    // Writes ORGAO.TXT with the given number of data lines and closing width.
    void writeOrgao(int dataLines, int closingWidth)
    {
        // NomeARQ must be set before Criar_Arquivo, which takes the ".TXT" name and the checklist
        // entry from it.
        state.NomeARQ = QStringLiteral("ORGAO");
        ASSERT_TRUE(writer.Criar_Arquivo());
        for (int i = 1; i <= dataLines; ++i)
            writer.GravaRegistro(Orgao,
                                 QStringList{QString::number(i), QStringLiteral("123.456.789-09"),
                                             QStringLiteral("2")});
        // A width of 0 writes no closing record; 15 writes "99", 15 blanks and the next sequence.
        writer.Fechar_Arquivo(closingWidth);
    }

    QTemporaryDir dir;
    RunState state;
    RecordingObserver observer;
    // Writer and log share one state and observer, so errors logged between Criar_Arquivo and
    // Fechar_Arquivo reach the row that Fechar_Arquivo completes.
    RecordWriter writer{state, observer};
    ErrorLog log{state, observer, dir.filePath(QStringLiteral("LOG_ERROS.XML"))};
};

TEST_F(RecordWriterTest, WritesNumberedLinesAndTheClosingRecord)
{
    writeOrgao(3, 15);

    // Three data lines plus the closing record: 4 lines of 25 bytes, 100 bytes in all.
    EXPECT_EQ(fileBytes(path(QStringLiteral("ORGAO.TXT"))),
              QByteArray("10011234567890902000001\r\n"
                         "10021234567890902000002\r\n"
                         "10031234567890902000003\r\n"
                         "99               000004\r\n"));
    EXPECT_TRUE(fileMatchesLayouts(path(QStringLiteral("ORGAO.TXT")), {Orgao}));
    EXPECT_EQ(state.Arq, QStringLiteral("ORGAO.TXT"));
    // Seq holds the next sequence, so after four lines it is 5; VsLinha keeps the last line
    // without its CRLF.
    EXPECT_EQ(state.Seq, 5);
    EXPECT_EQ(state.QtdLinha, 4);
    EXPECT_EQ(state.VsLinha, QStringLiteral("99               000004"));
    // DescrARQ comes from the checklist entry whose text starts with "ORGAO".
    EXPECT_EQ(state.DescrARQ, QStringLiteral("ORGAO - ARQUIVO DOS ÓRGÃOS"));

    ASSERT_EQ(observer.fileRows.size(), 1);
    const FileListRow &row = observer.fileRows.first();
    EXPECT_EQ(row.caption, QStringLiteral("ORGAO.TXT"));
    EXPECT_EQ(row.type, QStringLiteral("PPA_LDO_LOA"));
    EXPECT_EQ(row.lines, QStringLiteral("4"));
    EXPECT_EQ(row.date, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // 100 / 1024 = 0.0977 Kb, shown with three decimals and a comma.
    EXPECT_EQ(row.size, QStringLiteral("0,098 Kb")); // 100 bytes
    EXPECT_EQ(row.status, QString());
    EXPECT_EQ(row.icon, FileListRow::ComSucesso);
    EXPECT_EQ(observer.currentFileLabel, QStringLiteral("Gerando o Arquivo \"ORGAO.TXT\" "));
    EXPECT_EQ(observer.currentRecordLabel, QStringLiteral("Iniciando Registro... "));
    EXPECT_EQ(observer.totalProgress, 1);
}

TEST_F(RecordWriterTest, RowIsBeingFilledUntilTheFileIsClosed)
{
    state.NomeARQ = QStringLiteral("IDE");
    // The row already exists, with the being-filled icon, once the file is created; closing
    // updates that same row instead of adding another.
    ASSERT_TRUE(writer.Criar_Arquivo());
    ASSERT_EQ(observer.fileRows.size(), 1);
    EXPECT_EQ(observer.fileRows.first().icon, FileListRow::SendoPreenchido);
    // Width 0 means no closing record, yet the empty file is still put in place.
    writer.Fechar_Arquivo(0);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("IDE.TXT"))));
    EXPECT_EQ(observer.fileRows.first().icon, FileListRow::ComSucesso);
}

TEST_F(RecordWriterTest, StatusIconFollowsLinesErrorsAndWarnings)
{
    // With only the closing record, the no-information icon wins over warnings, though the warning
    // text stays; errors outrank warnings and their count goes into the status.
    const struct
    {
        const char *what;
        int dataLines;
        int closingWidth;
        int errors;
        int warnings;
        const char *lines;
        const char *status;
        int icon;
    } cases[] = {
        {"no data, no closing", 0, 0, 0, 0, "0", "", FileListRow::ComSucesso},
        {"closing record only", 0, 15, 0, 0, "1", "", FileListRow::NenhumaInformacao},
        {"data lines", 2, 15, 0, 0, "3", "", FileListRow::ComSucesso},
        {"errors", 2, 15, 2, 0, "3", "2 REGISTROS COM ERROS!", FileListRow::DadosIncorretos},
        {"errors and warnings", 2, 15, 1, 1, "3", "1 REGISTROS COM ERROS!",
         FileListRow::DadosIncorretos},
        {"warnings only", 2, 15, 0, 2, "3", "COM ADVERTÊNCIA!", FileListRow::ComAdvertencia},
        {"warnings, closing only", 0, 15, 0, 1, "1", "COM ADVERTÊNCIA!",
         FileListRow::NenhumaInformacao},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The same writer, observer and log serve every case; clearing the rows and calling
        // startRun keep one case's rows and entries out of the next.
        observer.fileRows.clear();
        log.startRun();
        state.NomeARQ = QStringLiteral("ORGAO");
        ASSERT_TRUE(writer.Criar_Arquivo());
        // Entries are logged at state.Seq, which is 1 here because no line has been written yet.
        for (int i = 0; i < c.errors; ++i)
            log.Log(state.Arq, QStringLiteral("Campo"), QStringLiteral("Erro %1").arg(i), {},
                    state.Seq);
        for (int i = 0; i < c.warnings; ++i) {
            // Set before each warning so that entry counts as a warning; the errors were logged
            // earlier, before it was set.
            state.Advertencia = true;
            log.Log(state.Arq, QStringLiteral("Campo"), QStringLiteral("Aviso %1").arg(i), {},
                    state.Seq);
        }
        for (int i = 1; i <= c.dataLines; ++i)
            writer.GravaRegistro(Orgao, QStringList{QString::number(i), {}, {}});
        writer.Fechar_Arquivo(c.closingWidth);
        ASSERT_EQ(observer.fileRows.size(), 1);
        const FileListRow &row = observer.fileRows.first();
        EXPECT_EQ(row.lines, QString::fromUtf8(c.lines));
        EXPECT_EQ(row.status, QString::fromUtf8(c.status));
        EXPECT_EQ(row.icon, c.icon);
    }
}

TEST_F(RecordWriterTest, EachFileStartsItsOwnSequenceAndCounters)
{
    // With zipProducedFiles set, each closed file's full path is added to producedFiles, in order.
    state.zipProducedFiles = true;
    state.NomeARQ = QStringLiteral("ORGAO");
    ASSERT_TRUE(writer.Criar_Arquivo());
    // One error and one warning go to ORGAO.TXT only.
    log.Log(state.Arq, QStringLiteral("Campo"), QStringLiteral("Erro"), {}, state.Seq);
    state.Advertencia = true;
    log.Log(state.Arq, QStringLiteral("Campo"), QStringLiteral("Aviso"), {}, state.Seq);
    writer.GravaRegistro(Orgao, QStringList{QStringLiteral("1"), {}, {}});
    writer.GravaRegistro(Orgao, QStringList{QStringLiteral("2"), {}, {}});
    writer.Fechar_Arquivo(15);

    // "UOC" plus the year still matches the checklist entry that starts with "UOC".
    state.NomeARQ = QStringLiteral("UOC") + state.Exerc;
    ASSERT_TRUE(writer.Criar_Arquivo());
    // Criar_Arquivo resets the per-file counters: the sequence goes back to 1 and the line count,
    // error count and error kind are cleared.
    EXPECT_EQ(state.Seq, 1);
    EXPECT_EQ(state.QtdLinha, 0);
    EXPECT_EQ(state.QtdErros, 0);
    EXPECT_EQ(state.TipoERRO, QString());
    writer.GravaRegistro(Orgao, QStringList{QStringLiteral("1"), {}, {}});
    writer.Fechar_Arquivo(15);

    // Type 10 and CODORGAO 01 open the new file; fileMatchesLayouts then checks that its sequence
    // starts again from 1.
    EXPECT_TRUE(fileBytes(path(QStringLiteral("UOC2015.TXT"))).startsWith("1001"));
    EXPECT_TRUE(fileMatchesLayouts(path(QStringLiteral("ORGAO.TXT")), {Orgao}));
    EXPECT_TRUE(fileMatchesLayouts(path(QStringLiteral("UOC2015.TXT")), {Orgao}));
    ASSERT_EQ(observer.fileRows.size(), 2);
    EXPECT_EQ(observer.fileRows.at(0).icon, FileListRow::DadosIncorretos);
    EXPECT_EQ(observer.fileRows.at(1).caption, QStringLiteral("UOC2015.TXT"));
    EXPECT_EQ(observer.fileRows.at(1).icon, FileListRow::ComSucesso);
    // One error in the run; the warning does not add to ErrosGeral.
    EXPECT_EQ(state.ErrosGeral, 1);
    EXPECT_EQ(state.producedFiles, QStringList({path(QStringLiteral("ORGAO.TXT")),
                                                path(QStringLiteral("UOC2015.TXT"))}));
    EXPECT_EQ(observer.totalProgress, 2);
}

TEST_F(RecordWriterTest, ProducedFilesAreListedOnlyWhenZipping)
{
    // Without zipProducedFiles the list stays empty even though ORGAO.TXT was written.
    writeOrgao(1, 15);
    EXPECT_TRUE(state.producedFiles.isEmpty());
}

TEST_F(RecordWriterTest, ChecklistDecidesWhichFilesAreMade)
{
    // Index 2 is the ISI entry of planningChecklist.
    state.checklist[2].ticked = false; // ISI
    const struct
    {
        const char *nomeArq;
        bool made;
        // ISI2015 finds its entry but it is unticked, so no file and no message; LPP2015 finds no
        // entry, so DescrARQ is empty and a warning is shown.
        const char *descrArq;
    } cases[] = {
        {"IDE", true, "IDE   - ARQUIVO DE IDENTIFICAÇÃO"},
        {"ORGAO", true, "ORGAO - ARQUIVO DOS ÓRGÃOS"},
        {"UOC2015", true, "UOC   - ARQUIVO DAS UNIDADES ORÇAMENTÁRIAS"},
        {"ISI2015", false, "ISI   - ARQUIVO DE INFORMAÇÕES DO SISTEMA DE INFORMÁTICA"},
        {"LPP2015", false, ""}, // not in this run's list
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.nomeArq);
        observer.fileRows.clear();
        observer.messages.clear();
        state.NomeARQ = QString::fromUtf8(c.nomeArq);
        EXPECT_EQ(writer.Criar_Arquivo(), c.made);
        EXPECT_EQ(state.DescrARQ, QString::fromUtf8(c.descrArq));
        EXPECT_EQ(observer.fileRows.size(), c.made ? 1 : 0);
        // Only files that were made get closed; the existence check below covers both outcomes.
        if (c.made)
            writer.Fechar_Arquivo(0);
        EXPECT_EQ(QFile::exists(path(state.NomeARQ + QStringLiteral(".TXT"))), c.made);
    }
    // Only LPP2015 raised a message; the unticked ISI entry is skipped silently.
    ASSERT_EQ(observer.messages.size(), 1);
    EXPECT_EQ(observer.messages.first().text,
              QStringLiteral("Arquivo não Listado. Nome: LPP2015 (LPP)"));
    EXPECT_EQ(observer.messages.first().kind, RunObserver::MessageKind::Warning);
}

TEST_F(RecordWriterTest, FirstMatchingEntryWins)
{
    // An unticked "IDE - OUTRO" placed before the ticked IDE entry: the search stops at the first
    // match, so IDE is skipped and takes that entry's description.
    state.checklist.prepend({QStringLiteral("IDE - OUTRO"), false});
    state.NomeARQ = QStringLiteral("IDE");
    EXPECT_FALSE(writer.VerificaSeFazArquivo());
    EXPECT_EQ(state.DescrARQ, QStringLiteral("IDE - OUTRO"));
}

TEST_F(RecordWriterTest, StoppedRunCreatesNoMoreFiles)
{
    // With stopRequested set, Criar_Arquivo returns false without touching the folder, the rows or
    // the messages.
    state.stopRequested = true;
    state.NomeARQ = QStringLiteral("IDE");
    EXPECT_FALSE(writer.Criar_Arquivo());
    EXPECT_TRUE(observer.fileRows.isEmpty());
    EXPECT_TRUE(observer.messages.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("IDE.TXT"))));
}

TEST_F(RecordWriterTest, ReplacesAnOlderFile)
{
    {
        QFile old(path(QStringLiteral("ORGAO.TXT")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // 5000 old bytes must not survive as a tail after the new 50 (one data line and the
        // closing record, 25 bytes each).
        old.write(QByteArray(5000, 'x'));
    }
    writeOrgao(1, 15);
    EXPECT_EQ(fileBytes(path(QStringLiteral("ORGAO.TXT"))).size(), 2 * 25);
}

// The file under its own name is always complete: the older one stays while the new one is
// written, an unfinished file never takes its place, and a failed close keeps the older one.
TEST_F(RecordWriterTest, AFileTakesItsNameOnlyWhenClosedWhole)
{
    const QString orgao = path(QStringLiteral("ORGAO.TXT"));
    const QByteArray older = "10 ARQUIVO ANTERIOR COMPLETO\r\n";
    // Content no run would produce, so any change to ORGAO.TXT shows in the comparisons.
    const auto writeOlder = [&] {
        QFile file(orgao);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(older);
    };
    const auto folder = [this] {
        // Hidden files are listed too, sorted by name, so the temporary file beside ORGAO.TXT is
        // seen; the checks below expect it to sort first.
        return QDir(state.PathTXT).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    };
    writeOlder();

    state.NomeARQ = QStringLiteral("ORGAO");
    ASSERT_TRUE(writer.Criar_Arquivo());
    writer.GravaRegistro(Orgao, QStringList{"1", "123.456.789-09", "2"});
    // Written lines go to the temporary file; ORGAO.TXT still holds the older content.
    EXPECT_EQ(fileBytes(orgao), older);
    ASSERT_EQ(folder().size(), 2);
    EXPECT_TRUE(SafeFile::isTemporary(folder().first())) << folder().first().toStdString();
    // discard drops the temporary file and leaves the older ORGAO.TXT untouched.
    EXPECT_FALSE(writer.discard().isEmpty());
    EXPECT_EQ(fileBytes(orgao), older);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("ORGAO.TXT")});

    // The destructor of a writer left with an open file deletes it the same way.
    {
        // A second writer on the same state opens an ORGAO file and leaves scope with it still
        // open.
        RecordWriter other(state, observer);
        ASSERT_TRUE(other.Criar_Arquivo());
        other.GravaLinha(QStringLiteral("10 linha"));
    }
    EXPECT_EQ(folder(), QStringList{QStringLiteral("ORGAO.TXT")});
    EXPECT_EQ(fileBytes(orgao), older);

    // The disk refusing the bytes (a file-size limit: write fails with EFBIG, as a full disk
    // fails with ENOSPC) ends the file in an error, never in a short file under its name.
    {
        // With SIGXFSZ ignored, going past the limit does not kill the process; write fails with
        // EFBIG instead.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // 60 bytes: two 25-byte lines fit, and a third would reach 75, so the failure shows by the
        // close at the latest.
        limited.rlim_cur = 60;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        ASSERT_TRUE(writer.Criar_Arquivo());
        bool failed = false;
        try {
            for (int i = 0; i < 10; ++i)
                writer.GravaRegistro(Orgao, QStringList{"1", "123.456.789-09", "2"});
            writer.Fechar_Arquivo(15);
        } catch (const SicomError &e) {
            failed = true;
            EXPECT_TRUE(e.message().contains(QStringLiteral("ORGAO.TXT")))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("tamanho máximo")))
                << e.message().toStdString();
        }
        // The limit and handler are restored before any assertion, so the rest of the process
        // writes without the limit.
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
        EXPECT_TRUE(failed);
        // Clears the failed file so this writer can create ORGAO again further down.
        writer.discard();
    }
    EXPECT_EQ(fileBytes(orgao), older);
    EXPECT_EQ(folder(), QStringList{QStringLiteral("ORGAO.TXT")});
    // A file that failed is not counted among closedFiles.
    EXPECT_TRUE(writer.closedFiles().isEmpty());

    // With the old limit back, the same writer replaces the older file whole: one line plus the
    // closing record, 50 bytes.
    writeOrgao(1, 15);
    EXPECT_EQ(fileBytes(orgao).size(), 2 * 25);
    EXPECT_EQ(writer.closedFiles(), QStringList{orgao});
    EXPECT_EQ(folder(), QStringList{QStringLiteral("ORGAO.TXT")});
}

TEST_F(RecordWriterTest, MissingFolderIsAnError)
{
    // A folder that was never created, so opening the file fails inside Criar_Arquivo.
    state.PathTXT = dir.path() + QStringLiteral("/NAO_EXISTE/");
    state.NomeARQ = QStringLiteral("IDE");
    try {
        writer.Criar_Arquivo();
        FAIL() << "no error";
    } catch (const SicomError &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível criar o arquivo")));
        EXPECT_TRUE(e.message().contains(QStringLiteral("IDE.TXT")));
    }
    // No file is open after that failure, so writing a line throws as well.
    EXPECT_THROW(writer.GravaLinha(QStringLiteral("40")), SicomError);
}

TEST_F(RecordWriterTest, WritesWindows1252AndKeepsTheLineLength)
{
    state.NomeARQ = QStringLiteral("ORGAO");
    ASSERT_TRUE(writer.Criar_Arquivo());
    // "SÃO JOSÉ €" is 10 characters, padded with 2 blanks to 12; Ã, É and € each become one
    // Windows-1252 byte (C3, C9, 80).
    writer.GravaRegistro(Nome, QStringList{QStringLiteral("SÃO JOSÉ €")});
    writer.GravaRegistro(
        Nome, QStringList{QStringLiteral("A☃B") + QString::fromUtf8("😀") + QStringLiteral("C")});
    // Inside a record, CR and LF come out as blanks, so a field cannot split the line;
    // toWindows1252 on its own turns a TAB into '?' (below).
    writer.GravaRegistro(Nome, QStringList{QStringLiteral("L1\nL2\rL3")});
    // A closing width of 12 matches Nome: "99", 12 blanks and sequence 4 make 20 characters, like
    // the data lines.
    writer.Fechar_Arquivo(12);

    const QString file = path(QStringLiteral("ORGAO.TXT"));
    EXPECT_EQ(fileBytes(file), QByteArray("10S\xC3O JOS\xC9 \x80  000001\r\n"
                                          "10A?B??C      000002\r\n"
                                          "10L1 L2 L3    000003\r\n"
                                          "99            000004\r\n"));
    EXPECT_TRUE(fileMatchesLayouts(file, {Nome}));
    // ç is E7 and ã is E3.
    EXPECT_EQ(RecordWriter::toWindows1252(QStringLiteral("ação")), QByteArray("a\xE7\xE3o"));
    // half of a pair left by a cut at the end of a field
    EXPECT_EQ(RecordWriter::toWindows1252(QStringLiteral("AB") + QChar(0xD83D)), QByteArray("AB?"));
    // Control characters (NUL from a byte the database had no character for, TAB, DEL, C1
    // controls) are replaced as characters with no Windows-1252 form are; so is a character
    // whose Windows-1252 byte is undefined. Valid text keeps its bytes.
    EXPECT_EQ(RecordWriter::toWindows1252(QStringLiteral("A") + QChar(0) + QStringLiteral("B\tC") +
                                          QChar(0x7F) + QChar(0x81) + QChar(0x9D)),
              QByteArray("A?B?C???"));
    EXPECT_EQ(RecordWriter::toWindows1252(QStringLiteral("Ü€\tç")), QByteArray("\xDC\x80?\xE7"));
}

TEST(RecordWriter, CountsLinesAndFormatsSizes)
{
    QTemporaryDir dir;
    const struct
    {
        QByteArray bytes;
        int lines;
    } files[] = {{"", 0}, {"a\r\n", 1}, {"a\r\nb\r\n", 2}, {"a\r\nb", 2}};
    for (const auto &f : files) {
        QFile file(dir.filePath(QStringLiteral("X.TXT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(f.bytes);
        file.close();
        EXPECT_EQ(RecordWriter::QuantasLin(file.fileName()), f.lines) << f.bytes.constData();
    }
    // A file that does not exist is an error, not zero lines.
    EXPECT_THROW(RecordWriter::QuantasLin(dir.filePath(QStringLiteral("NADA.TXT"))), SicomError);

    EXPECT_EQ(RecordWriter::sizeText(0), QStringLiteral("0,000 Kb"));
    EXPECT_EQ(RecordWriter::sizeText(1024), QStringLiteral("1,000 Kb"));
    // 1536 / 1024 = 1.5; 2097153 / 1024 = 2048.00098, which rounds to 2048,001.
    EXPECT_EQ(RecordWriter::sizeText(1536), QStringLiteral("1,500 Kb"));
    EXPECT_EQ(RecordWriter::sizeText(2 * 1024 * 1024 + 1), QStringLiteral("2048,001 Kb"));
}

TEST(RecordWriter, RunsQueriesWithBoundValuesAndTracesThem)
{
    // The apostrophe in O'BRIEN and the Â in CÂMARA show whether bound values and the trace carry
    // such text through.
    TestDatabase db(QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', 1);\n"
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'CÂMARA', 2);\n"
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'O''BRIEN', 3);\n"));
    RunState state;
    RecordingObserver observer;
    // This writer is given a database connection; the fixture's writer has none.
    RecordWriter writer(state, observer, db.connection());
    // NomeARQ is lower case here; the trace header shows it upper-cased, with DescrREG in
    // brackets.
    state.NomeARQ = QStringLiteral("orgao");
    state.DescrREG = QStringLiteral("10 – Órgãos");

    const QString sql = QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA <= ? "
                                       "AND NOME <> ? ORDER BY EMPRESA");
    // Values bind to the "?" marks in order: EMPRESA <= 2 and NOME <> O'BRIEN leave PREFEITURA and
    // CÂMARA.
    ResultSet rows = writer.ExecutaSQL(sql, {2, QStringLiteral("O'BRIEN")});
    EXPECT_EQ(observer.currentRecordLabel, QStringLiteral("Gerando Registro 10 – Órgãos"));
    // Parameters are listed by position: text is quoted with its apostrophe doubled, numbers
    // appear bare.
    EXPECT_EQ(observer.sqlTrace, QStringLiteral(" \n-- ############ ORGAO - (10 – Órgãos) "
                                                "############\n \n") +
                                     sql +
                                     QStringLiteral("\n-- Parâmetros: 1 = 2; 2 = 'O''BRIEN'"));

    ASSERT_EQ(rows.size(), 2);
    // Incrementa steps both the result set and the partial progress, so the range is set from the
    // row count first.
    observer.setPartialProgressRange(rows.size());
    QStringList names;
    // Incrementa moves rows forward, so the loop reaches eof after 2 calls.
    while (!rows.eof()) {
        names << rows.text(QStringLiteral("NOME"));
        writer.Incrementa(rows);
    }
    EXPECT_EQ(names, QStringList({QStringLiteral("PREFEITURA"), QStringLiteral("CÂMARA")}));
    EXPECT_EQ(observer.partialProgress, 2);

    // Without parameters the trace is the query alone.
    observer.sqlTrace.clear();
    writer.ExecutaSQL(QStringLiteral("SELECT COUNT(*) FROM TABEMPRESA"));
    EXPECT_EQ(observer.sqlTrace,
              QStringLiteral(" \n-- ############ ORGAO - (10 – Órgãos) "
                             "############\n \nSELECT COUNT(*) FROM TABEMPRESA"));
    // A column that does not exist makes the query throw SicomError rather than return an empty
    // result.
    EXPECT_THROW(writer.ExecutaSQL(QStringLiteral("SELECT NADA FROM TABEMPRESA")), SicomError);
}

} // namespace
