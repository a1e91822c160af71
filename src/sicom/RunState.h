#pragma once

#include "sicom/GenerationSettings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The values of one generation run, shared by the generation window, the record writer, the
// error log and every file routine. One object per run, passed explicitly (no globals).
//
// The members keep the names the generation routines have always used for them, so that a
// file routine reads the same as its description: `NomeARQ`, `Seq`, `QtdErros`, ...
struct RunState
{
    // ---- Run values (set when "Confirmar" starts the run) ------------------------------
    QString Exerc;      // fiscal year of the database, 4 digits (CADCLI.MEXER)
    QString Mes;        // reference month "01".."12" (monthly run); empty for the planning run
    QString MesAno;     // Mes + last two digits of Exerc
    QString DataINI;    // first day of the month, DD/MM/YYYY
    QString DataFIM;    // last day of the month, DD/MM/YYYY
    QString VarDataINI; // the same dates in the database's literal form DD.MM.YYYY
    QString VarDataFIM;
    QString CodENTIDADE; // entity code (TABEMPRESA.EMPRESA) as integer text
    QString CodMunic;    // municipality code of the installation (CADCLI.COD_MUNIC)
    QString ContaTce;    // CADCLI.CONTATCE; "S" turns on the bank-account completeness checks
    QString EdtOrgao;    // court organ code of the entity, 2 digits (monthly run)
    QString EdtUnidade;  // court unit code of the entity, 2 digits (monthly run)
    // The same run values as typed values, bound directly into the queries of the files.
    RunType runType = RunType::SubAnnexI;
    int ano = 0;   // fiscal year
    int mes = 0;   // reference month 1..12; 0 for the planning run
    QDate dataIni; // first and last day of the reference month (invalid: planning run)
    QDate dataFim;
    qint64 entidade = 0; // entity code; 0 when none
    // Set once the plan's actions file AMP has written a line in this run (cleared when a run
    // starts): the budget-expense file DSP then checks its lines against AMP's key list
    // (AMP_DSP.XML); without it DSP skips those checks.
    bool FezAMP = false;
    // The hidden filter box's numbers (NumberFilter::parse of GenerationSettings::edit1), read
    // when "Confirmar" starts the run: commitment numbers for EMP, ANL, LQD and ALQ,
    // sub-functions for AOC. Empty: no filter.
    QList<qint64> filtro;

    // ---- Output values ------------------------------------------------------------------
    QString PathTXT;     // output folder of the run ("<chosen>/BALANCETE/"); ends with '/'
    QString ArqZIP;      // base name of the archive ("PPA_LDO_LOA", "BALANCETE_03")
    QString DescrANX;    // "ANEXO I" or "ANEXO II"
    QString TIPOGERACAO; // " Arquivos Gerados: " + run type + ";" (submission log)
    QString LOGNOMEEMP;  // entity list text (submission log)

    // ---- Current file (kept by the record writer and the error log) --------------------
    QString NomeARQ;          // name of the file being written, without extension
    QString Arq;              // NomeARQ + ".TXT"
    QString DescrARQ;         // checklist entry that matched NomeARQ
    QString DescrREG;         // caption of the record group being produced
    int Seq = 1;              // sequence number of the next line of the current file
    int QtdLinha = 0;         // lines written to the current file
    int QtdErros = 0;         // errors logged for the current file
    int ErrosGeral = 0;       // errors logged in the whole run
    int ErroIgnorado = 0;     // duplicate log entries suppressed in the run
    bool Advertencia = false; // set just before Log to make that entry a warning
    QString TipoERRO;         // status of the latest log entry: "ERRO", "ADVERTENCIA" or empty
    QString VsLinha;          // last line written

    // ---- Window choices the writer needs ------------------------------------------------
    // One entry of the file checklist: its text ("IDE   - ARQUIVO DE IDENTIFICAÇÃO") and
    // whether it is ticked.
    struct ChecklistEntry
    {
        QString text;
        bool ticked = false;
    };
    QList<ChecklistEntry> checklist;

    // The window's options of the run ("Gerar UOC sem constar no Planejamento", ...), as
    // "Confirmar" read them.
    GenerationSettings settings;

    // Set by "Fechar" during a run: every later Criar_Arquivo refuses its file.
    bool stopRequested = false;

    // "Zipar Arquivos Gerados?": when set, every closed file is added to producedFiles,
    // the list the archive step packs.
    bool zipProducedFiles = false;
    QStringList producedFiles;
};
