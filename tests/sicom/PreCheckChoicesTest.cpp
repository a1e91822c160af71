// What the generation window offers: the organ-file check that opens it, the entity list with
// the entity's court codes, and the file checklists with the vetoed BLC entry.

#include "TestDatabase.h"
#include "common/SicomError.h"
#include "sicom/GenerationChoices.h"
#include "sicom/RecordingObserver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three entities inserted out of key order. Entity 1 has no unit code and entity 12 has a
// three-digit court code, which exercises sorting, the missing unit and trimming to two digits.
const char *const kFixture = R"SQL(
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (2, 'CAMARA MUNICIPAL', 2, 7);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (1, 'PREFEITURA', 1, NULL);
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID) VALUES (12, 'FUNDO', 123, 45);
)SQL";

} // namespace

// Only the presence of Tipo_Orgao.xml in the folder is checked, so an empty file is enough. A
// missing file adds exactly one "Atenção" message and a present file adds none, which is why the
// count stays at 1.
TEST(PreCheckChoicesTest, WindowNeedsTheOrganFileOfTheYear)
{
    QTemporaryDir dir;
    RecordingObserver observer;
    EXPECT_FALSE(GenerationChoices::organTypesDefined(dir.path(), observer));
    ASSERT_EQ(observer.messages.size(), 1);
    EXPECT_TRUE(observer.messages.first().text.startsWith(
        QStringLiteral("Cadastro de TIPO DE ORGAO ainda não definido.\r\r")));
    EXPECT_EQ(observer.messages.first().title, QStringLiteral("Atenção"));

    QFile file(dir.filePath(QStringLiteral("Tipo_Orgao.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(GenerationChoices::organTypesDefined(dir.path(), observer));
    EXPECT_EQ(observer.messages.size(), 1);
}

TEST(PreCheckChoicesTest, EntityListAndTheEntityCodes)
{
    TestDatabase db{QString::fromUtf8(kFixture)};
    // Entities come back ordered by their key with the key padded to four digits in the text,
    // while code holds the plain key, for example "12" for entity 12.
    const QList<GenerationChoices::Entity> list = GenerationChoices::entities(db.connection());
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).text, QStringLiteral("0001 - PREFEITURA"));
    EXPECT_EQ(list.at(1).text, QStringLiteral("0002 - CAMARA MUNICIPAL"));
    EXPECT_EQ(list.at(2).code, QStringLiteral("12"));
    // entityCode must recover each entity's code from its display text alone, and it gives an
    // empty code for empty text.
    for (const GenerationChoices::Entity &entity : list)
        EXPECT_EQ(GenerationChoices::entityCode(entity.text), entity.code);
    EXPECT_EQ(GenerationChoices::entityCode(QString()), QString());

    // The organ comes from CODAUDESP and the unit from COD_UNID, each as two digits: entity 2
    // gives 2 → "02" and 7 → "07".
    const GenerationChoices::OrganUnit camara =
        GenerationChoices::organUnit(db.connection(), QStringLiteral("2"));
    EXPECT_EQ(camara.orgao, QStringLiteral("02"));
    EXPECT_EQ(camara.unidade, QStringLiteral("07"));
    // A missing unit stays empty, so that "Confirmar" asks for it; codes keep two digits.
    EXPECT_EQ(GenerationChoices::organUnit(db.connection(), QStringLiteral("1")).unidade,
              QString());
    // CODAUDESP 123 keeps only its last two digits, "23". An unknown entity such as 99 gives an
    // empty organ.
    EXPECT_EQ(GenerationChoices::organUnit(db.connection(), QStringLiteral("12")).orgao,
              QStringLiteral("23"));
    EXPECT_EQ(GenerationChoices::organUnit(db.connection(), QStringLiteral("99")).orgao, QString());
}

// The monthly list has 41 entries in code order, and checklistCode reads each code back with its
// padding dropped. The BLC entry at index 9 carries "(vetado)". Ticking all still leaves BLC
// unticked, and isVetoed recognises it by its text. The planning list has 11 entries, starting
// with AMP.
TEST(PreCheckChoicesTest, MonthlyChecklistHasItsFortyOneFilesAndBlcIsNeverTicked)
{
    const QStringList texts = GenerationChoices::checklistTexts(RunType::SubAnnexII);
    ASSERT_EQ(texts.size(), 41);
    QStringList codes;
    for (const QString &text : texts)
        codes << GenerationChoices::checklistCode(text);
    EXPECT_EQ(codes.join(QLatin1Char(',')),
              QStringLiteral("AAL,ABL,AEX,ALQ,ANL,AOC,AOP,ARE,ARP,BLC,COB,CON,CTB,CVC,DCL,DFR,"
                             "DIC,DMR,DSI,ECL,EMP,EOC,EXT,HBL,HML,IDE,ISI,JGL,LNC,LQD,OPS,ORGAO,"
                             "PAR,PCT,PRL,REC,RPL,RSP,TFR,TRB,UOC"));
    EXPECT_EQ(texts.at(9), QStringLiteral("BLC   - ARQUIVO DO BALANCETE CONTÁBIL (vetado)"));
    EXPECT_EQ(texts.at(31), QStringLiteral("ORGAO - ARQUIVO DOS ÓRGÃOS"));
    EXPECT_EQ(texts.at(33), QStringLiteral("PCT   - ARQUIVO DO PLANO DE CONTAS"));

    const QList<RunState::ChecklistEntry> all =
        GenerationChoices::checklist(RunType::SubAnnexII, true);
    for (const RunState::ChecklistEntry &entry : all)
        EXPECT_EQ(entry.ticked, !entry.text.startsWith(QStringLiteral("BLC")))
            << entry.text.toStdString();
    EXPECT_TRUE(GenerationChoices::isVetoed(texts.at(9)));

    const QStringList planning = GenerationChoices::checklistTexts(RunType::SubAnnexI);
    ASSERT_EQ(planning.size(), 11);
    EXPECT_EQ(planning.first(), QStringLiteral("AMP   - ARQUIVO DAS AÇÕES E METAS DO PPA"));
}

TEST(PreCheckChoicesTest, ChecklistOfChosenCodes)
{
    // Chosen codes are matched without regard to case, so "ctb" ticks CTB. The ticked entries come
    // back in checklist order.
    const QList<RunState::ChecklistEntry> entries = GenerationChoices::checklist(
        RunType::SubAnnexII, QStringList{QStringLiteral("ctb"), QStringLiteral("ORGAO")});
    QStringList ticked;
    for (const RunState::ChecklistEntry &entry : entries)
        if (entry.ticked)
            ticked << GenerationChoices::checklistCode(entry.text);
    EXPECT_EQ(ticked, (QStringList{QStringLiteral("CTB"), QStringLiteral("ORGAO")}));

    // Asking for the vetoed BLC throws, and so does a code that the chosen run type's list does
    // not have, such as CTB in the planning run.
    EXPECT_THROW(GenerationChoices::checklist(RunType::SubAnnexII, {QStringLiteral("BLC")}),
                 SicomError);
    EXPECT_THROW(GenerationChoices::checklist(RunType::SubAnnexI, {QStringLiteral("CTB")}),
                 SicomError);
}
