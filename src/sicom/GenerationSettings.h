#pragma once

#include <QString>
#include <QStringList>

// The two submissions the generation window produces, by their position in the run-type list.
enum class RunType {
    SubAnnexI = 0,  // "SUBANEXO I - PPA - LDO - LOA": the planning files, once a year
    SubAnnexII = 1, // "SUBANEXO II - BALANCETES": the monthly files of one entity
};

// The choices of the generation window, with the window's defaults, and their keeping in
// TCEMSPARAM.INI (section TCEMS) in the year's folder of the module, so that the next opening of
// the window, on any workstation using that folder, starts from them.
//
// Member names are the keys (or the controls) they stand for. List choices are positions in
// their lists: comboTipo in runTypeTexts(), comboDescrExtra in extraDescriptionTexts(),
// comboTipoEnt in the entity list and comboMes in the month list (GenerationChoices,
// ReferenceMonths). -1 means "nothing chosen".
struct GenerationSettings
{
    // ---- Kept in TCEMSPARAM.INI ----------------------------------------------------------
    int comboTipo = 1;          // COMBOTIPO: run type (RunType)
    int comboTipoEnt = 0;       // COMBOTIPOENT: entity; other windows start on the same entity
    int comboMes = 0;           // COMBOMES: month list position (written here, read elsewhere)
    QString caminho;            // CAMINHO: output folder chosen by the person
    QString edtOrgao;           // EDTORGAO: court organ code of the entity, 2 digits
    QString edtUnidade;         // EDTUNIDADE: court unit code of the entity, 2 digits
    bool checkZipar = true;     // CHECKZIPAR: "Zipar Arquivos Gerados?"
    bool checkDotacao = false;  // CHECKDOTACAO: "Preservar Dotação Antiga"
    int comboDescrExtra = 2;    // COMBODESCREXTRA: "Descrição das Fichas Extras"
    bool checkFazReg93 = false; // CHECKFAZREG93: "Faz Registro 93 da AOC ..."

    // ---- Options of one opening of the window (not kept) -----------------------------------
    bool checkOrgao = false;             // "Informar Orgão/Unid. Manual"
    bool checkGerarLicitacao = false;    // "Gerar Arquivos da Licitação ( Novo 2014 )"
    bool checkGerarPlanoConta = true;    // "Gerar Arquivos do Plano de Contas"
    bool checkFornecedorContrato = true; // "Validar Códigos dos Fornecedores no Contrato"
    bool checkCnpjCpf = true;            // "Validar CNPJ/CPF dos Fornecedores"
    bool checkGerarUoc = false;          // "Gerar UOC sem constar no Planejamento"
    bool checkDetalhamento = false; // "Adaptar movimentação bancária para Detalhamento por ..."
    QString edit1; // the hidden filter box (Ctrl+F11): numbers for NumberFilter, usually empty

    static QString fileName() { return QStringLiteral("TCEMSPARAM.INI"); }
    static QString section() { return QStringLiteral("TCEMS"); }

    // TCEMSPARAM.INI of the year's folder, found without regard to case; the upper-case name in
    // that folder when there is none yet.
    static QString filePath(const QString &pastaD);

    // The kept choices read from the folder's TCEMSPARAM.INI; a missing file or key gives the
    // default. Numbers and switches are read as the suite's settings readers read them: a
    // value that is not a whole number gives the default, a switch is on for any number but 0.
    static GenerationSettings load(const QString &pastaD);
    // Writes every kept choice (switches as 1 or 0), keeping the file's other lines.
    // Throws SicomError when the file cannot be written.
    void save(const QString &pastaD) const;

    // The run type chosen, or false when comboTipo is not a position of the list.
    bool hasRunType() const { return comboTipo == 0 || comboTipo == 1; }
    RunType runType() const { return RunType(comboTipo); }

    // "SUBANEXO I - PPA - LDO - LOA", "SUBANEXO II - BALANCETES".
    static QStringList runTypeTexts();
    static QString runTypeText(RunType type);
    // "PELO DESDOBRAMENTO DO SUBTIPO", "PELO HISTORICO (FORMA ANTIGA)", "PELA DESCRIÇÃO".
    static QStringList extraDescriptionTexts();
};
