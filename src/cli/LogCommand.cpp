#include "cli/CliCommon.h"
#include "cli/Commands.h"

#include "common/SicomError.h"
#include "data/Connection.h"
#include "data/Settings.h"
#include "reports/Cabecalho.h"
#include "reports/LogReport.h"
#include "reports/PrintSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

int fail(const SicomError &e)
{
    Cli::err() << e.message() << "\n";
    if (!e.detail().isEmpty())
        Cli::err() << "  " << e.detail() << "\n";
    return Cli::EnvironmentFailure;
}

// The installation's header for the report. The log is a file of its own and is wanted most
// when something is wrong, the database included: without a database the report still prints,
// with an empty header and a warning.
Cabecalho installationHeader(const Settings &settings)
{
    try {
        Cabecalho header;
        {
            const QSqlDatabase db = Connection::open(settings);
            header = Cabecalho::installation(db);
        }
        Connection::close();
        return header;
    } catch (const SicomError &e) {
        Connection::close();
        Cli::err() << "Aviso: o cabeçalho do relatório sai sem os dados da instalação, pois "
                      "a base de dados não pôde ser lida: "
                   << e.message() << "\n";
        return Cabecalho();
    }
}

} // namespace

// "log": the error log of the last generation, as text or as the printed report (PDF).
int runLog(QStringList args)
{
    const QString pdfPath = Cli::takeOption(args, QStringLiteral("pdf"));
    const QString logoPath = Cli::takeOption(args, QStringLiteral("logo"));
    QString logPath = Cli::takeOption(args, QStringLiteral("arquivo"));
    const QString iniPath = Cli::takeOption(args, QStringLiteral("ini"));
    const Settings settings = Settings::locate(iniPath);
    if (!args.isEmpty()) {
        Cli::err() << "Opção desconhecida ou sem valor: " << args.first() << "\n"
                   << "Uso: sicom-ms-cli log [--pdf ARQUIVO.pdf] [--logo IMAGEM] "
                      "[--arquivo LOG_ERROS.XML] [--ini KOVI.INI]\n";
        return Cli::UsageError;
    }
    // A settings file named on the command line must be there: a mistyped name is not quietly
    // replaced by another installation's file.
    if (!iniPath.isEmpty() && !QFileInfo(iniPath).isFile()) {
        Cli::err() << "O arquivo de configuração \"" << QDir::toNativeSeparators(iniPath)
                   << "\" não foi encontrado.\n";
        return Cli::EnvironmentFailure;
    }
    if (!logPath.isEmpty() && !QFileInfo::exists(logPath)) {
        Cli::err() << "O arquivo de log \"" << QDir::toNativeSeparators(logPath)
                   << "\" não foi encontrado.\n";
        return Cli::EnvironmentFailure;
    }
    if (logPath.isEmpty())
        logPath = LogReport::defaultLogFilePath();

    QList<ErrorLog::Entry> entries;
    try {
        entries = LogReport::load(logPath);
    } catch (const SicomError &e) {
        return fail(e);
    }
    if (entries.isEmpty()) {
        // Not a failure: the last generation left nothing to correct (or none was run).
        Cli::out() << LogReport::noEntriesMessage() << "\n";
        if (!pdfPath.isEmpty())
            Cli::out() << "Nenhum arquivo foi gravado.\n";
        return Cli::Success;
    }
    if (pdfPath.isEmpty()) {
        Cli::out() << LogReport::toText(entries);
        return Cli::Success;
    }

    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        Cli::err() << "Erro interno: o relatório em PDF precisa da aplicação gráfica do Qt.\n";
        return Cli::EnvironmentFailure;
    }
    try {
        Cabecalho header = installationHeader(settings);
        if (!logoPath.isEmpty())
            header.loadLogo(logoPath);
        const int pages = LogReport::writePdf(pdfPath, entries, header, PrintSettings::standard());
        Cli::out() << "Relatório gravado em " << QDir::toNativeSeparators(pdfPath) << " (" << pages
                   << (pages == 1 ? " página" : " páginas") << ", " << entries.size()
                   << (entries.size() == 1 ? " registro" : " registros") << ").\n";
    } catch (const SicomError &e) {
        return fail(e);
    }
    return Cli::Success;
}
