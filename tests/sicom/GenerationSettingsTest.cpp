// The generation window's choices kept in TCEMSPARAM.INI: defaults, the round trip, the file as
// the suite's other programs read it.

#include "sicom/GenerationSettings.h"
#include "data/IniFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Reads the whole file as Latin-1 text. If the file cannot be opened it returns an empty string,
// so a missing file makes the later contains() checks fail instead of crashing the test.
QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

// The temporary directory holds no settings file, so every field must come from the defaults.
// comboTipo 1 must map to RunType::SubAnnexII, and comboDescrExtra 2 must index the third entry of
// extraDescriptionTexts.
TEST(GenerationSettingsTest, DefaultsWithoutSettingsFile)
{
    QTemporaryDir dir;
    const GenerationSettings s = GenerationSettings::load(dir.path());
    EXPECT_EQ(s.comboTipo, 1); // monthly submission
    EXPECT_TRUE(s.hasRunType());
    EXPECT_EQ(s.runType(), RunType::SubAnnexII);
    EXPECT_EQ(s.comboTipoEnt, 0); // first entity
    EXPECT_EQ(s.comboMes, 0);
    EXPECT_EQ(s.caminho, QString());
    EXPECT_EQ(s.edtOrgao, QString());
    EXPECT_EQ(s.edtUnidade, QString());
    EXPECT_TRUE(s.checkZipar);
    EXPECT_FALSE(s.checkDotacao);
    EXPECT_EQ(s.comboDescrExtra, 2);
    // The default index picks its text out of the same list the window offers, so a change to that
    // list's order shows up here.
    EXPECT_EQ(GenerationSettings::extraDescriptionTexts().at(s.comboDescrExtra),
              QStringLiteral("PELA DESCRIÇÃO"));
    EXPECT_FALSE(s.checkFazReg93);
    EXPECT_TRUE(s.checkGerarPlanoConta);
    EXPECT_TRUE(s.checkFornecedorContrato);
    EXPECT_TRUE(s.checkCnpjCpf);
    EXPECT_FALSE(s.checkGerarLicitacao);
    EXPECT_FALSE(s.checkGerarUoc);
    EXPECT_FALSE(s.checkDetalhamento);
}

// The settings are saved over a file whose name is lower case and that already holds another
// section. Loading them back returns every field that save writes, checkDetalhamento excepted.
TEST(GenerationSettingsTest, RoundTripKeepsEveryKeptChoiceAndTheFileItsOtherLines)
{
    QTemporaryDir dir;
    // Written by another workstation, in lower case, with a section of its own.
    const QString path = dir.filePath(QStringLiteral("tcemsparam.ini"));
    // Seeds a foreign section that save must leave untouched. The last check of the test reads it
    // back.
    IniFile::write(path, QStringLiteral("OUTRA"), QStringLiteral("CHAVE"), QStringLiteral("X"));

    GenerationSettings s;
    s.comboTipo = 0;
    s.comboTipoEnt = 3;
    s.comboMes = 7;
    s.caminho = QStringLiteral("C:\\SICOM\\2015\\");
    s.edtOrgao = QStringLiteral("02");
    s.edtUnidade = QStringLiteral("05");
    s.checkZipar = false;
    s.checkDotacao = true;
    s.comboDescrExtra = 0;
    s.checkFazReg93 = true;
    // Set on, yet expected off after load, because save does not write this switch.
    s.checkDetalhamento = true; // not kept
    s.save(dir.path());

    // filePath must resolve to the existing lower-case file rather than to a new upper-case name,
    // so save updates that file.
    EXPECT_EQ(GenerationSettings::filePath(dir.path()), path);
    const GenerationSettings r = GenerationSettings::load(dir.path());
    EXPECT_EQ(r.comboTipo, 0);
    // comboTipo 0 selects the planning run type, where 1 selects the monthly one.
    EXPECT_EQ(r.runType(), RunType::SubAnnexI);
    EXPECT_EQ(r.comboTipoEnt, 3);
    EXPECT_EQ(r.comboMes, 7);
    EXPECT_EQ(r.caminho, s.caminho);
    EXPECT_EQ(r.edtOrgao, QStringLiteral("02"));
    EXPECT_EQ(r.edtUnidade, QStringLiteral("05"));
    EXPECT_FALSE(r.checkZipar);
    EXPECT_TRUE(r.checkDotacao);
    EXPECT_EQ(r.comboDescrExtra, 0);
    EXPECT_TRUE(r.checkFazReg93);
    EXPECT_FALSE(r.checkDetalhamento);

    // Section TCEMS, switches as 1/0, the other section kept.
    const QString text = fileText(path);
    // Each line of the written file ends in CR LF, switches are written as 1 or 0, and the path
    // keeps its backslashes and trailing separator as typed.
    EXPECT_TRUE(text.contains(QStringLiteral("[TCEMS]\r\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("CHECKZIPAR=0\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("CHECKFAZREG93=1\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("COMBOTIPOENT=3\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("CAMINHO=C:\\SICOM\\2015\\\r\n")));
    EXPECT_EQ(IniFile::read(path, QStringLiteral("OUTRA"), QStringLiteral("CHAVE")),
              QStringLiteral("X"));
}

// Unreadable values fall back to their defaults. "abc" and an empty value give 1 and on, -1 counts
// as a number other than 0 and so is on, and " 4 " is read as 4 despite its spaces.
TEST(GenerationSettingsTest, ValuesThatAreNoNumberGiveTheDefault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TCEMSPARAM.INI"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[TCEMS]\r\nCOMBOTIPO=abc\r\nCHECKZIPAR=\r\nCHECKDOTACAO=-1\r\nCOMBOMES= 4 \r\n");
    file.close();

    const GenerationSettings s = GenerationSettings::load(dir.path());
    EXPECT_EQ(s.comboTipo, 1);
    EXPECT_TRUE(s.checkZipar);
    EXPECT_TRUE(s.checkDotacao); // any number but 0 is on
    EXPECT_EQ(s.comboMes, 4);

    GenerationSettings none;
    // A negative combo index stands for no choice, and hasRunType then reports false.
    none.comboTipo = -1;
    EXPECT_FALSE(none.hasRunType());
}
