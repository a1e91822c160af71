#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "sicom/Analyser.h"
#include "sicom/AnalyserMessages.h"
#include "sicom/BalanceTable.h"
#include "sicom/ErrorLog.h"
#include "sicom/GenerationChoices.h"
#include "sicom/GenerationSettings.h"
#include "sicom/PreChecks.h"
#include "sicom/ReferenceMonths.h"
#include "sicom/RunObserver.h"
#include "sicom/RunSequence.h"
#include "sicom/RunSequenceMessages.h"
#include "sicom/RunState.h"
#include "sicom/StartupChecks.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const char *const kUsage =
    "Uso: sicom-ms-cli gerar --subanexo 1|2 --saida PASTA [opções]\n"
    "\n"
    "Gera os arquivos do SICOM-MS como a janela \"Gerar TXT\": as mesmas conferências do\n"
    "\"Confirmar\", a mesma sequência de arquivos, o arquivo compactado e o registro da\n"
    "prestação. O progresso sai na saída de erros; a última linha da saída padrão é o\n"
    "arquivo compactado gerado (ou a pasta dos arquivos, sem compactação).\n"
    "\n"
    "Obrigatórias:\n"
    "  --subanexo 1|2          1: SUBANEXO I - PPA - LDO - LOA; 2: SUBANEXO II - BALANCETES\n"
    "  --saida PASTA           pasta onde os arquivos serão gerados (deve existir); os\n"
    "                          arquivos vão para a subpasta PPA_LDO_LOA ou BALANCETE\n"
    "Escolhas:\n"
    "  --ini ARQUIVO           arquivo de configuração KOVI.INI (ou a variável SICOM_INI)\n"
    "  --entidade N            código da entidade (subanexo 2; padrão: a da última geração)\n"
    "  --mes MM                mês de referência (subanexo 2; padrão: o último mês com o\n"
    "                          diário finalizado)\n"
    "  --arquivos A,B,...      só estes arquivos (IDE,ORGAO,...); padrão: todos\n"
    "  --orgao XX --unidade YY códigos de órgão e unidade informados à mão\n"
    "Opções da janela:\n"
    "  --sem-zip               não compacta os arquivos gerados\n"
    "  --preservar-dotacao     Preservar Dotação Antiga\n"
    "  --descricao-extras N    Descrição das Fichas Extras: 0 pelo desdobramento do\n"
    "                          subtipo, 1 pelo histórico, 2 pela descrição (padrão)\n"
    "  --registro-93           Faz Registro 93 da AOC (somente p/ Prefeitura)\n"
    "  --licitacao             Gerar Arquivos da Licitação\n"
    "  --sem-plano-contas      não gerar os arquivos do Plano de Contas\n"
    "  --sem-validar-fornecedor  não validar os fornecedores no contrato\n"
    "  --sem-validar-cnpj-cpf  não validar CNPJ/CPF dos fornecedores\n"
    "  --uoc-sem-planejamento  Gerar UOC sem constar no Planejamento\n"
    "  --detalhamento          adaptar a movimentação bancária para detalhamento por fonte\n"
    "                          de recurso (vale como a confirmação pedida pela janela)\n"
    "  --filtro N,N,...        só estes empenhos (EMP, ANL, LQD, ALQ) e subfunções (AOC),\n"
    "                          como a caixa oculta da janela (Ctrl+F11)\n"
    "\n"
    "Perguntas da geração sem opção que as responda recebem a resposta segura (parar).\n"
    "Situação de saída: 0 sucesso (advertências permitidas); 1 arquivos gerados com erros\n"
    "no log ou saldos divergentes; 2 geração parada antes dos arquivos (conferências,\n"
    "análise, pagamentos); 3 falha do ambiente (configuração, base de dados, disco) ou\n"
    "geração interrompida por erro; 64 erro de uso.\n";

// Used for bad options and also from generate() for an unknown entity or file code; always returns
// 64.
int usageError(const QString &problem)
{
    Cli::err() << problem << "\n\n" << kUsage;
    Cli::err().flush();
    return Cli::UsageError;
}

// The message, its indented detail when there is one, and exit 3.
int environmentFailure(const SicomError &e)
{
    Cli::err() << e.message() << "\n";
    if (!e.detail().isEmpty())
        Cli::err() << "  " << e.detail() << "\n";
    Cli::err().flush();
    return Cli::EnvironmentFailure;
}

// Turns "\r\n" and lone "\r" into "\n", so a message's line breaks start new console lines instead
// of sending the cursor back over the same line.
QString plain(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// Removes every '&' from a button caption, so a caption written with '&' before one letter prints
// without it.
QString withoutAccelerator(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

// The run as the console shows it: on a terminal a progress bar that is redrawn in place, on a
// pipe or file one line per file. Messages and questions go to the error output; questions get
// the safe answer (the button with the focus).
class ConsoleObserver : public RunObserver
{
public:
    // Decided once: a terminal on the error output gets the redrawn bar, anything else gets plain
    // lines.
    ConsoleObserver() : m_terminal(::isatty(::fileno(stderr)) == 1) {}
    // Ends a bar that is still on screen with a newline.
    ~ConsoleObserver() override { done(); }

    // The run is over: the bar is left on its own line and not drawn again.
    void done()
    {
        endBar();
        // A zero total makes draw() return at once, so nothing redraws the bar after the run.
        m_total = 0;
    }

    void setTotalProgressRange(int steps) override
    {
        m_total = steps;
        m_done = 0;
        draw();
    }
    void advanceTotalProgress() override
    {
        ++m_done;
        draw();
    }
    // Restarts the count without redrawing; the next advance draws from 1.
    void resetProgress() override { m_done = 0; }
    void setCurrentFileLabel(const QString &text) override
    {
        // A repeated label is ignored so a pipe does not get the same line twice. An empty label
        // is stored but never printed.
        if (text == m_label)
            return;
        m_label = text;
        if (text.isEmpty())
            return;
        if (m_terminal)
            draw();
        else
            line(text.trimmed());
    }
    // The row index is not used; each finished file prints one line such as "IDE: 12 linhas", with
    // the status appended when there is one.
    void completeFileRow(int, const FileListRow &row) override
    {
        QString text = row.caption + QStringLiteral(": ") + row.lines + QStringLiteral(" linhas");
        if (!row.status.isEmpty())
            text += QStringLiteral(", ") + row.status;
        line(text);
    }
    // The console keeps no list of rows, so every row gets index 0.
    int addFileRow(const FileListRow &) override { return 0; }
    // A stop signal (closed terminal, kill, Ctrl+C) stops the run as "Fechar" does.
    void watch(RunState *state) { m_state = state; }
    void processEvents() override
    {
        // The run polls this. Before watch() or after watch(nullptr) a signal is left pending and
        // the run goes on. Once watching, the notice prints once while the stop request is set on
        // every call.
        const int signal = Cli::stopSignal();
        if (signal == 0 || !m_state)
            return;
        if (!m_stopShown) {
            m_stopShown = true;
            line(QStringLiteral("Sinal %1 recebido: a geração para no próximo arquivo e apaga "
                                "os arquivos que gerou.")
                     .arg(signal));
        }
        m_state->stopRequested = true;
    }
    // Shown in the bar unless it is the text "...".
    void setErrorCountLabel(const QString &text) override { m_errors = text; }
    void showMessage(const QString &text, const QString &title, MessageKind) override
    {
        line(QStringLiteral("[") + title + QStringLiteral("] ") + plain(text));
    }
    // Answers with question.defaultYes and prints the caption of the button that answer stands
    // for, so the log shows what was chosen.
    bool ask(const Question &question) override
    {
        const QString answer =
            withoutAccelerator(question.defaultYes ? question.yesCaption : question.noCaption);
        line(QStringLiteral("[") + question.title + QStringLiteral("] ") + plain(question.text) +
             QStringLiteral("\nResposta: ") + answer);
        return question.defaultYes;
    }

private:
    // Writes a newline only when a bar is on screen, so the bar's last state stays on its own
    // line.
    void endBar()
    {
        if (m_barShown) {
            Cli::err() << "\n";
            Cli::err().flush();
            m_barShown = false;
        }
    }
    // Ends the bar, prints the line and redraws the bar under it, so on a terminal the bar stays
    // the last line.
    void line(const QString &text)
    {
        endBar();
        Cli::err() << text << "\n";
        Cli::err().flush();
        draw();
    }
    void draw()
    {
        if (!m_terminal || m_total <= 0)
            return;
        const int width = 30;
        // E.g. 7 of 20 done: 7*30/20 = 10 '#' and 20 blanks. qBound keeps the count inside 0..30
        // if done passes the total.
        const int filled = qBound(0, m_done * width / m_total, width);
        QString bar = QStringLiteral("\r[") + QString(filled, QLatin1Char('#')) +
                      QString(width - filled, QLatin1Char(' ')) +
                      QStringLiteral("] %1/%2 ").arg(m_done).arg(m_total) + m_label.trimmed();
        if (!m_errors.isEmpty() && m_errors != QLatin1String("..."))
            bar += QStringLiteral(" (") + m_errors + QLatin1Char(')');
        // Cut and padded to 79 characters so that, after "\r", a shorter bar fully covers a longer
        // one drawn before it.
        Cli::err() << bar.left(79).leftJustified(79) << Qt::flush;
        m_barShown = true;
    }

    bool m_terminal = false;
    bool m_barShown = false;
    bool m_stopShown = false;
    RunState *m_state = nullptr;
    int m_total = 0;
    int m_done = 0;
    QString m_label;
    QString m_errors;
};

// The parsed options. Defaults stand when an option is absent, e.g. descricaoExtras 2. type is
// always set by parse() before use.
struct Arguments
{
    RunType type = RunType::SubAnnexII;
    QString saida;
    QString entidade;
    int mes = 0;
    QStringList arquivos;
    bool allFiles = true;
    QString orgao;
    QString unidade;
    bool semZip = false;
    bool preservarDotacao = false;
    int descricaoExtras = 2;
    bool registro93 = false;
    bool licitacao = false;
    bool semPlanoContas = false;
    bool semValidarFornecedor = false;
    bool semValidarCnpjCpf = false;
    bool uocSemPlanejamento = false;
    bool detalhamento = false;
    QString filtro;
};

// The options of the command; an empty text when they are sound, else the problem.
QString parse(QStringList &args, Arguments &a)
{
    // Every option is taken before any check, so the leftover test finds only unknown arguments or
    // options missing their value. --ini was taken by runGenerate.
    const QString subanexo = Cli::takeOption(args, QStringLiteral("subanexo"));
    a.saida = Cli::takeOption(args, QStringLiteral("saida"));
    a.entidade = Cli::takeOption(args, QStringLiteral("entidade"));
    const QString mes = Cli::takeOption(args, QStringLiteral("mes"));
    const QString arquivos = Cli::takeOption(args, QStringLiteral("arquivos"));
    a.orgao = Cli::takeOption(args, QStringLiteral("orgao"));
    a.unidade = Cli::takeOption(args, QStringLiteral("unidade"));
    const QString extras = Cli::takeOption(args, QStringLiteral("descricao-extras"));
    a.semZip = Cli::takeFlag(args, QStringLiteral("sem-zip"));
    a.preservarDotacao = Cli::takeFlag(args, QStringLiteral("preservar-dotacao"));
    a.registro93 = Cli::takeFlag(args, QStringLiteral("registro-93"));
    a.licitacao = Cli::takeFlag(args, QStringLiteral("licitacao"));
    a.semPlanoContas = Cli::takeFlag(args, QStringLiteral("sem-plano-contas"));
    a.semValidarFornecedor = Cli::takeFlag(args, QStringLiteral("sem-validar-fornecedor"));
    a.semValidarCnpjCpf = Cli::takeFlag(args, QStringLiteral("sem-validar-cnpj-cpf"));
    a.uocSemPlanejamento = Cli::takeFlag(args, QStringLiteral("uoc-sem-planejamento"));
    a.detalhamento = Cli::takeFlag(args, QStringLiteral("detalhamento"));
    a.filtro = Cli::takeOption(args, QStringLiteral("filtro"));
    if (!args.isEmpty())
        return QStringLiteral("Opção desconhecida ou sem valor: ") + args.first();

    // An absent --subanexo and a wrong value get different messages.
    if (subanexo == QLatin1String("1"))
        a.type = RunType::SubAnnexI;
    else if (subanexo == QLatin1String("2"))
        a.type = RunType::SubAnnexII;
    else if (subanexo.isNull())
        return QStringLiteral("Informe o subanexo (--subanexo 1 ou 2).");
    else
        return QStringLiteral("Subanexo inválido: \"%1\". Use 1 ou 2.").arg(subanexo);
    if (a.saida.trimmed().isEmpty())
        return QStringLiteral("Informe a pasta onde os arquivos serão gerados (--saida PASTA).");

    if (a.type == RunType::SubAnnexI &&
        (!a.entidade.isNull() || !mes.isNull() || !a.orgao.isNull() || !a.unidade.isNull()))
        return QStringLiteral("--entidade, --mes, --orgao e --unidade valem só para o "
                              "subanexo 2.");
    // The code is normalised, e.g. " 007" becomes "7", before it is compared with the entity codes
    // in generate().
    if (!a.entidade.isNull()) {
        bool ok = false;
        a.entidade.trimmed().toInt(&ok);
        if (!ok)
            return QStringLiteral("Código de entidade inválido: \"%1\".").arg(a.entidade);
        a.entidade = QString::number(a.entidade.trimmed().toInt());
    }
    if (!mes.isNull()) {
        bool ok = false;
        // "1x" fails the conversion and "0" or "13" fail the range.
        a.mes = mes.trimmed().toInt(&ok);
        if (!ok || a.mes < 1 || a.mes > 12)
            return QStringLiteral("Mês inválido: \"%1\". Use de 01 a 12.").arg(mes);
    }
    // The two go together: one without the other is refused.
    if (a.orgao.isNull() != a.unidade.isNull())
        return QStringLiteral("Informe --orgao e --unidade juntos.");
    if (!extras.isNull()) {
        bool ok = false;
        a.descricaoExtras = extras.trimmed().toInt(&ok);
        if (!ok || a.descricaoExtras < 0 || a.descricaoExtras > 2)
            return QStringLiteral("--descricao-extras deve ser 0, 1 ou 2.");
    }
    // Empty items are skipped, e.g. "IDE,,ORGAO" gives IDE and ORGAO, while "," alone leaves none
    // and is refused. The codes themselves are checked later by GenerationChoices::checklist.
    if (!arquivos.isNull()) {
        a.allFiles = false;
        for (const QString &code : arquivos.split(QLatin1Char(','), Qt::SkipEmptyParts))
            a.arquivos << code.trimmed();
        if (a.arquivos.isEmpty())
            return QStringLiteral("--arquivos sem nenhum arquivo.");
    }
    return QString();
}

// The outcome decides first. A finished run still gives 3 when the archive failed, then 1 for log
// errors or balance divergences, else 0.
int exitStatus(const RunSequence::Result &result)
{
    using O = RunSequence::Outcome;
    switch (result.outcome) {
    case O::NotStarted:
    case O::StoppedByAnalyser:
    case O::StoppedByPayments:
    case O::Stopped:
        return Cli::StoppedBeforeFiles;
    case O::Failed:
        return Cli::EnvironmentFailure;
    case O::Finished:
        break;
    }
    if (result.archive == Archive::Outcome::Failed)
        return Cli::EnvironmentFailure;
    if (result.filesWithErrors || result.balanceDivergences)
        return Cli::FilesWithErrors;
    return Cli::Success;
}

// Every SicomError thrown here becomes exit 3. The connection is closed by runGenerate after this
// returns.
int generate(const QString &iniPath, const Arguments &a, ConsoleObserver &observer)
{
    try {
        const Settings settings = Settings::locate(iniPath);
        const QString pastaD = settings.CaminhoDB(QStringLiteral("D"));
        const QString pastaTD = settings.CaminhoDB(QStringLiteral("TD"));
        QSqlDatabase db = Connection::open(settings);

        // The desktop program's start-up checks: a database of another year or of an old schema
        // is refused before anything is read from it.
        if (const auto refused = StartupChecks::checkDatabase(db)) {
            observer.showMessage(*refused, QStringLiteral("Atenção"),
                                 RunObserver::MessageKind::Warning);
            return Cli::StoppedBeforeFiles;
        }

        // What the window needs before it can be used at all.
        if (!GenerationChoices::organTypesDefined(pastaD, observer))
            return Cli::StoppedBeforeFiles;

        // The checks' inputs start from the settings saved in the D folder; each option then
        // overrides the matching choice of the window.
        PreChecks::Inputs inputs;
        GenerationSettings &s = inputs.settings;
        s = GenerationSettings::load(pastaD);
        s.comboTipo = int(a.type);
        // cleanPath then one '/', so "out" and "out/" both become "out/".
        s.caminho = QDir::cleanPath(a.saida) + QLatin1Char('/');
        s.checkDotacao = a.preservarDotacao;
        s.comboDescrExtra = a.descricaoExtras;
        s.checkFazReg93 = a.registro93;
        s.checkGerarLicitacao = a.licitacao;
        s.checkGerarPlanoConta = !a.semPlanoContas;
        s.checkFornecedorContrato = !a.semValidarFornecedor;
        s.checkCnpjCpf = !a.semValidarCnpjCpf;
        s.checkGerarUoc = a.uocSemPlanejamento;
        s.checkDetalhamento = a.detalhamento;
        s.edit1 = a.filtro;

        if (a.type == RunType::SubAnnexII) {
            const QList<GenerationChoices::Entity> entities = GenerationChoices::entities(db);
            int index = -1;
            // Without --entidade the saved index is reused when it is inside the list, else the
            // first entity: a saved 5 with three entities gives 0. With --entidade, the last
            // entity with that code wins, and no match leaves -1.
            if (a.entidade.isNull()) {
                index =
                    s.comboTipoEnt >= 0 && s.comboTipoEnt < entities.size() ? s.comboTipoEnt : 0;
            } else {
                for (int i = 0; i < entities.size(); ++i)
                    if (entities.at(i).code == a.entidade)
                        index = i;
            }
            // Also catches an empty entity list, where index 0 is out of range.
            if (index < 0 || index >= entities.size()) {
                QStringList known;
                for (const GenerationChoices::Entity &e : entities)
                    known << e.text;
                return usageError(QStringLiteral("Entidade %1 não encontrada. Entidades: %2.")
                                      .arg(a.entidade.isNull() ? QString() : a.entidade,
                                           known.join(QStringLiteral("; "))));
            }
            const GenerationChoices::Entity &entity = entities.at(index);
            s.comboTipoEnt = index;
            inputs.entityEntry = entity.text;
            // Without --orgao the codes come from the database for the entity. Given ones are
            // trimmed and checkOrgao marks them as typed by hand.
            if (a.orgao.isNull()) {
                const GenerationChoices::OrganUnit codes =
                    GenerationChoices::organUnit(db, entity.code);
                s.edtOrgao = codes.orgao;
                s.edtUnidade = codes.unidade;
            } else {
                s.checkOrgao = true;
                s.edtOrgao = a.orgao.trimmed();
                s.edtUnidade = a.unidade.trimmed();
            }

            const ReferenceMonths::MonthList months =
                ReferenceMonths::Habilita_MesReferencia(db, entity.code, observer);
            int position = months.selected;
            // --mes is used only when the first entry of the list is a month. Otherwise the list's
            // own selection stands and --mes is ignored.
            if (a.mes > 0 && ReferenceMonths::monthOf(months.entries.value(0)) > 0) {
                position = int(months.entries.indexOf(ReferenceMonths::entry(a.mes)));
                // A month missing from the list stops with exit 2 and lists the months that may be
                // used.
                if (position < 0) {
                    Cli::err() << "O mês " << ReferenceMonths::entry(a.mes)
                               << " não está liberado para a entidade " << entity.text << ": "
                               << months.diaryLabel << ". Meses disponíveis: "
                               << months.entries.join(QStringLiteral(", ")) << ".\n";
                    return Cli::StoppedBeforeFiles;
                }
            }
            // value() gives an empty entry when position is out of range.
            inputs.monthEntry = months.entries.value(position);
            s.comboMes = position;
            // For these positions the chart of accounts is generated even with --sem-plano-contas.
            if (ReferenceMonths::ticksChartOfAccounts(position))
                s.checkGerarPlanoConta = true;
        }

        RunSequence::Inputs runInputs;
        runInputs.settings = s;
        runInputs.entityEntry = inputs.entityEntry;
        runInputs.allFiles = a.allFiles;
        // An unknown file code throws here and is reported as a usage error (64), not as an
        // environment failure.
        try {
            runInputs.checklist = a.allFiles ? GenerationChoices::checklist(a.type, true)
                                             : GenerationChoices::checklist(a.type, a.arquivos);
        } catch (const SicomError &e) {
            return usageError(e.message());
        }
        // "Marcar/Desmarcar Todos." gives zipping the state of the list; --sem-zip unticks it.
        runInputs.settings.checkZipar = !a.semZip;
        // runInputs.settings was copied from s before this change, so both copies are set: the
        // checks read inputs and the run reads runInputs.
        inputs.settings.checkZipar = runInputs.settings.checkZipar;

        RunState state;
        // Watching begins before the checks, so a stop signal is honoured during them as well as
        // during the run.
        observer.watch(&state);
        ErrorLog log(state, observer, QDir(Settings::userDataDir()).filePath(ErrorLog::fileName()),
                     pastaTD);
        PreChecks preChecks({db, pastaD, pastaTD, {}}, state, log, observer);
        const PreChecks::Result checks = preChecks.Confirmar(inputs);
        // Checks that are not ready give exit 2, after ending the bar and naming the error log
        // when something was logged.
        if (!checks.ready()) {
            observer.done();
            if (!log.isEmpty())
                Cli::err() << "Log de erros: " << log.logFilePath() << "\n";
            return Cli::StoppedBeforeFiles;
        }

        RunSequence::Options options;
        options.db = db;
        options.pastaD = pastaD;
        options.pastaTD = pastaTD;
        // The module's steps, with the analyser step replaced so its report goes to the error
        // output instead of a window.
        options.monthly = RunSequence::moduleSteps();
        // The analyser's findings stop the run: its report goes to standard error (exit 2).
        options.monthly.analyser = [](RunContext &ctx) {
            return Analyser::runFor(ctx, [](const Analyser::Report &report) {
                Cli::err() << AnalyserMsg::windowTitle() << ":\n"
                           << report.text() << AnalyserMsg::stoppedRun() << "\n";
                Cli::err().flush();
            });
        };
        RunSequence sequence(options, state, log, observer);
        const RunSequence::Result result = sequence.run(checks, runInputs);
        // The bar is ended before the closing messages so they start on a line of their own.
        // watch(nullptr) drops the pointer to state, which goes out of scope on return.
        observer.done();
        observer.watch(nullptr);
        if (!log.isEmpty() && result.outcome == RunSequence::Outcome::Finished)
            Cli::err() << "Log de erros: " << log.logFilePath() << "\n";
        if (result.outcome == RunSequence::Outcome::Failed && !result.errorDetail.isEmpty())
            Cli::err() << "  " << result.errorDetail << "\n";
        if (result.balanceDivergences)
            Cli::err() << "Saldos divergentes (" << BalanceTable::fileName() << "):\n"
                       << BalanceTable::textTable(result.balanceErrors);
        Cli::err().flush();

        // Only a finished run prints a path: the archive, or the TXT folder when nothing was
        // zipped.
        if (result.outcome == RunSequence::Outcome::Finished) {
            Cli::out() << QDir::toNativeSeparators(
                              result.archivePath.isEmpty() ? state.PathTXT : result.archivePath)
                       << "\n";
            Cli::out().flush();
        }
        return exitStatus(result);
    } catch (const SicomError &e) {
        return environmentFailure(e);
    }
}

} // namespace

// "gerar": a generation run without the window, with the window's checks and sequence.
int runGenerate(QStringList args)
{
    // Tested on the raw arguments, anywhere in the list, so "ajuda" as a bare word also shows the
    // help.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h")) ||
        args.contains(QStringLiteral("ajuda"))) {
        Cli::out() << kUsage;
        return Cli::Success;
    }
    // Taken before parse() so --ini is never reported as an unknown option.
    const QString iniPath = Cli::takeOption(args, QStringLiteral("ini"));
    Arguments a;
    const QString problem = parse(args, a);
    if (!problem.isEmpty())
        return usageError(problem);

    ConsoleObserver observer;
    const int status = generate(iniPath, a, observer);
    // generate() catches its own SicomError, so this runs after every return and after the
    // database handle inside generate() has been released.
    Connection::close();
    return status;
}
