/*
 * Reads and writes the generation window's kept choices as ten keys in one section of an INI file
 * in the year's folder, and gives the fixed texts of two of the window's lists. load and save both
 * locate the file through filePath, so a file already found by FileNames::find is reused rather
 * than a second one created beside it. load starts from the struct's member defaults and replaces
 * each one only when its key yields a usable value; save writes all ten keys in a single
 * IniFile::write call. The options kept for one opening only are neither read nor written.
 */
#include "sicom/GenerationSettings.h"

#include "common/FileNames.h"
#include "data/IniFile.h"

#include <QDir>

namespace {

// load and save both use these constants, so a key renamed here changes on both sides; choices
// saved under an older name would then stop being read.
const QString KeyCaminho = QStringLiteral("CAMINHO");
const QString KeyOrgao = QStringLiteral("EDTORGAO");
const QString KeyUnidade = QStringLiteral("EDTUNIDADE");
const QString KeyTipo = QStringLiteral("COMBOTIPO");
const QString KeyMes = QStringLiteral("COMBOMES");
const QString KeyEntidade = QStringLiteral("COMBOTIPOENT");
const QString KeyZipar = QStringLiteral("CHECKZIPAR");
const QString KeyDotacao = QStringLiteral("CHECKDOTACAO");
const QString KeyDescrExtra = QStringLiteral("COMBODESCREXTRA");
const QString KeyReg93 = QStringLiteral("CHECKFAZREG93");

// The text is trimmed before conversion: " 3 " gives 3, while "3a" or an empty text gives
// defaultValue.
int readInteger(const QString &path, const QString &key, int defaultValue)
{
    bool ok = false;
    const int value = IniFile::read(path, GenerationSettings::section(), key).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

// The bool default goes through readInteger as 1 or 0, and any non-zero number then counts as on:
// "2" reads as true, while "abc" keeps the default.
bool readSwitch(const QString &path, const QString &key, bool defaultValue)
{
    return readInteger(path, key, defaultValue ? 1 : 0) != 0;
}

} // namespace

QString GenerationSettings::filePath(const QString &pastaD)
{
    const QString existing = FileNames::find(pastaD, fileName());
    // With no existing file, the result is the upper-case name joined to pastaD.
    return existing.isEmpty() ? QDir(pastaD).filePath(fileName()) : existing;
}

GenerationSettings GenerationSettings::load(const QString &pastaD)
{
    const QString path = filePath(pastaD);
    const QString s = section();
    GenerationSettings settings;
    settings.caminho = IniFile::read(path, s, KeyCaminho);
    settings.edtOrgao = IniFile::read(path, s, KeyOrgao);
    settings.edtUnidade = IniFile::read(path, s, KeyUnidade);
    // Each member's initialiser is passed in as the fallback, so a missing key keeps, for example,
    // comboTipo at 1 and checkZipar on.
    settings.comboTipo = readInteger(path, KeyTipo, settings.comboTipo);
    settings.comboMes = readInteger(path, KeyMes, settings.comboMes);
    settings.comboTipoEnt = readInteger(path, KeyEntidade, settings.comboTipoEnt);
    settings.checkZipar = readSwitch(path, KeyZipar, settings.checkZipar);
    settings.checkDotacao = readSwitch(path, KeyDotacao, settings.checkDotacao);
    settings.comboDescrExtra = readInteger(path, KeyDescrExtra, settings.comboDescrExtra);
    settings.checkFazReg93 = readSwitch(path, KeyReg93, settings.checkFazReg93);
    return settings;
}

void GenerationSettings::save(const QString &pastaD) const
{
    const QString path = filePath(pastaD);
    const QString s = section();
    // Switches are written as "1" or "0", which readSwitch reads back as the same value.
    const auto sw = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    // One replacement of the file for every key: a failed save leaves all of them as they were.
    IniFile::write(path, s,
                   {{KeyCaminho, caminho},
                    {KeyOrgao, edtOrgao},
                    {KeyUnidade, edtUnidade},
                    {KeyTipo, QString::number(comboTipo)},
                    {KeyMes, QString::number(comboMes)},
                    {KeyEntidade, QString::number(comboTipoEnt)},
                    {KeyZipar, sw(checkZipar)},
                    {KeyDotacao, sw(checkDotacao)},
                    {KeyDescrExtra, QString::number(comboDescrExtra)},
                    {KeyReg93, sw(checkFazReg93)}});
}

QStringList GenerationSettings::runTypeTexts()
{
    return {QStringLiteral("SUBANEXO I - PPA - LDO - LOA"),
            QStringLiteral("SUBANEXO II - BALANCETES")};
}

QString GenerationSettings::runTypeText(RunType type)
{
    // The enum value is the list position: SubAnnexII (1) gives "SUBANEXO II - BALANCETES". type
    // must be 0 or 1, the two positions of the list.
    return runTypeTexts().at(int(type));
}

QStringList GenerationSettings::extraDescriptionTexts()
{
    return {QStringLiteral("PELO DESDOBRAMENTO DO SUBTIPO"),
            QStringLiteral("PELO HISTORICO (FORMA ANTIGA)"), QStringLiteral("PELA DESCRIÇÃO")};
}
