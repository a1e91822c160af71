#include "sicom/SicomFileValidator.h"

#include "common/SicomError.h"
#include "sicom/FileRegistry.h"
#include "sicom/LayoutCheck.h"
#include "sicom/annex1/SubAnnexI.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <zip.h>

#include <algorithm>
#include <climits>

namespace {

// The monthly files this version writes; the others are reported as not recognised.
const QList<FileRoutine> &monthlyRoutines()
{
    static const QList<FileRoutine> written = FileRegistry::written(RunType::SubAnnexII);
    return written;
}

// A file name: the layout code in letters, then the year (AAAA) or the month and year (MMAA),
// except for the files named by their bare code (IDE.TXT, ORGAO.TXT).
struct FileName
{
    QString code;
    QString suffix;
};

bool parseName(const QString &fileName, FileName *name)
{
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z]+)([0-9]{4})?\\.TXT$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    name->code = match.captured(1).toUpper();
    name->suffix = match.captured(2);
    return true;
}

// MMAA with a month 01..12; any other four digits are a year (2015 cannot be a month).
bool isMonthYear(const QString &suffix)
{
    const int month = suffix.left(2).toInt();
    return month >= 1 && month <= 12;
}

bool suffixFits(const SicomFileValidator::Submission &submission, const QString &suffix)
{
    return suffix.isEmpty() || isMonthYear(suffix) == submission.monthly;
}

const FileRoutine *routineOf(const SicomFileValidator::Submission &submission, const QString &code)
{
    for (const FileRoutine &routine : submission.routines())
        if (routine.name.compare(code, Qt::CaseInsensitive) == 0)
            return &routine;
    return nullptr;
}

// The submission a folder or archive name belongs to ("PPA_LDO_LOA", "BALANCETE_03.zip").
const SicomFileValidator::Submission *submissionOfContext(const QString &context)
{
    const QString name = context.toUpper();
    for (const SicomFileValidator::Submission &submission : SicomFileValidator::submissions())
        if (!name.isEmpty() && name.startsWith(submission.folderName))
            return &submission;
    return nullptr;
}

// Orders one file's problems by line, the problems of the whole file last.
QStringList byLine(const QString &shownName, QStringList problems)
{
    const QString prefix = shownName + QStringLiteral(": linha ");
    auto lineOf = [&prefix](const QString &problem) {
        if (!problem.startsWith(prefix))
            return INT_MAX;
        const int end = int(problem.indexOf(QLatin1Char(':'), prefix.size()));
        bool ok = false;
        const int line = problem.mid(prefix.size(), end - prefix.size()).toInt(&ok);
        return ok ? line : INT_MAX;
    };
    std::stable_sort(
        problems.begin(), problems.end(),
        [&lineOf](const QString &a, const QString &b) { return lineOf(a) < lineOf(b); });
    return problems;
}

// Length of the valid UTF-8 multi-byte sequence that starts at `at`, or 0.
int utf8SequenceAt(const QByteArray &line, qsizetype at)
{
    const auto byte = [&line](qsizetype i) { return quint8(line.at(i)); };
    const quint8 lead = byte(at);
    int length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > line.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

QByteArray readFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return QByteArray();
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        *error = file.errorString();
    return bytes;
}

QString zipError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromLocal8Bit(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool isTextFile(const QString &name)
{
    return name.endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive);
}

} // namespace

const QList<SicomFileValidator::Submission> &SicomFileValidator::submissions()
{
    static const QList<Submission> list{
        {SubAnnexI::runTypeText(), QStringLiteral("PPA_LDO_LOA"), false, &SubAnnexI::routines},
        {QStringLiteral("SUBANEXO II - BALANCETES"), QStringLiteral("BALANCETE"), true,
         &monthlyRoutines},
    };
    return list;
}

QStringList SicomFileValidator::checkPath(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw SicomError(
            QStringLiteral("O caminho \"%1\" não existe.").arg(QDir::toNativeSeparators(path)),
            info.absoluteFilePath());
    if (!info.isReadable())
        throw SicomError(
            QStringLiteral("Sem permissão para ler \"%1\".").arg(QDir::toNativeSeparators(path)),
            info.absoluteFilePath());

    const int before = m_filesChecked;
    QStringList problems;
    if (info.isDir()) {
        if (!QDir(info.absoluteFilePath()).isReadable())
            throw SicomError(QStringLiteral("Não foi possível ler a pasta \"%1\".")
                                 .arg(QDir::toNativeSeparators(path)),
                             info.absoluteFilePath());
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        checkFolder(folder, QString(), QFileInfo(folder).fileName(), problems);
    } else if (isTextFile(info.fileName())) {
        QString error;
        const QByteArray bytes = readFile(info.absoluteFilePath(), &error);
        if (!error.isEmpty())
            throw SicomError(QStringLiteral("Não foi possível ler o arquivo \"%1\".")
                                 .arg(QDir::toNativeSeparators(path)),
                             error);
        problems +=
            checkFile(info.fileName(), info.fileName(), info.absoluteDir().dirName(), bytes);
    } else {
        checkArchive(info.absoluteFilePath(), QString(), problems);
    }
    if (m_filesChecked == before)
        problems << QStringLiteral("%1: nenhum arquivo SICOM (.TXT) encontrado.")
                        .arg(QDir::toNativeSeparators(path));
    return problems;
}

void SicomFileValidator::checkFolder(const QString &folder, const QString &shownPrefix,
                                     const QString &context, QStringList &problems)
{
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : files) {
        const QString shownName = shownPrefix + file.fileName();
        if (isTextFile(file.fileName())) {
            QString error;
            const QByteArray bytes = readFile(file.absoluteFilePath(), &error);
            if (!error.isEmpty()) {
                ++m_filesChecked;
                problems << QStringLiteral("%1: não foi possível ler o arquivo (%2).")
                                .arg(shownName, error);
                continue;
            }
            problems += checkFile(shownName, file.fileName(), context, bytes);
        } else if (file.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) == 0) {
            try {
                checkArchive(file.absoluteFilePath(), shownName + QLatin1Char('/'), problems);
            } catch (const SicomError &e) {
                problems << QStringLiteral("%1: %2").arg(shownName, e.message());
            }
        }
    }
    const QFileInfoList subfolders = dir.entryInfoList(
        QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &subfolder : subfolders) {
        // A subfolder named after a submission says which one its files belong to.
        const QString inner =
            submissionOfContext(subfolder.fileName()) ? subfolder.fileName() : context;
        checkFolder(subfolder.absoluteFilePath(), shownPrefix + subfolder.fileName() + u'/', inner,
                    problems);
    }
}

void SicomFileValidator::checkArchive(const QString &path, const QString &shownPrefix,
                                      QStringList &problems)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        throw SicomError(QStringLiteral("Não foi possível ler o arquivo ZIP \"%1\": %2.")
                             .arg(QDir::toNativeSeparators(path), zipError(code)),
                         QStringLiteral("zip_open: código %1").arg(code));
    const QString context = QFileInfo(path).fileName();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME))
            continue;
        const QString entryName = QString::fromUtf8(stat.name);
        if (!isTextFile(entryName))
            continue;
        const QString shownName = shownPrefix + entryName;
        // The court reads the entry by its bare name.
        const QString fileName = entryName.section(QLatin1Char('/'), -1);

        QByteArray bytes;
        QString error;
        zip_file_t *entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!entry) {
            error = QString::fromLocal8Bit(zip_strerror(archive));
        } else {
            char buffer[1 << 16];
            zip_int64_t read = 0;
            while ((read = zip_fread(entry, buffer, sizeof buffer)) > 0)
                bytes.append(buffer, qsizetype(read));
            if (read < 0)
                error = QString::fromLocal8Bit(zip_file_strerror(entry));
            zip_fclose(entry);
        }
        if (!error.isEmpty()) {
            ++m_filesChecked;
            problems << QStringLiteral("%1: não foi possível ler a entrada do arquivo ZIP (%2).")
                            .arg(shownName, error);
            continue;
        }
        problems += checkFile(shownName, fileName, context, bytes);
    }
    zip_discard(archive);
}

QStringList SicomFileValidator::checkFile(const QString &shownName, const QString &fileName,
                                          const QString &context, const QByteArray &bytes)
{
    ++m_filesChecked;
    FileName name;
    if (!parseName(fileName, &name))
        return {QStringLiteral("%1: nome de arquivo desconhecido (esperado o código do layout, "
                               "seguido do ano AAAA ou do mês e ano MMAA, e \".TXT\").")
                    .arg(shownName)};

    const Submission *fromContext = submissionOfContext(context);
    QList<const FileRoutine *> candidates;
    const Submission *known = nullptr;
    for (const Submission &submission : submissions()) {
        if (fromContext && fromContext != &submission)
            continue;
        const FileRoutine *routine = routineOf(submission, name.code);
        if (!routine)
            continue;
        known = &submission;
        if (suffixFits(submission, name.suffix))
            candidates << routine;
    }
    if (candidates.isEmpty() && known)
        return {QStringLiteral("%1: nome de arquivo fora do padrão do %2 (esperado %3 seguido %4).")
                    .arg(shownName, known->runType, name.code,
                         known->monthly ? QStringLiteral("do mês e ano, MMAA")
                                        : QStringLiteral("do ano, AAAA"))};
    if (candidates.isEmpty())
        return {QStringLiteral("%1: arquivo não reconhecido: nenhum layout \"%2\"%3 nesta versão "
                               "do programa.")
                    .arg(shownName, name.code,
                         fromContext ? QStringLiteral(" no ") + fromContext->runType : QString())};

    // IDE.TXT and ORGAO.TXT outside a named folder or archive: the layout they fit best.
    QStringList best;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        const QStringList problems =
            LayoutCheck::checkContent(shownName, bytes, candidates.at(i)->layouts) +
            checkEncoding(shownName, bytes);
        if (i == 0 || problems.size() < best.size())
            best = problems;
    }
    return byLine(shownName, best);
}

QStringList SicomFileValidator::checkEncoding(const QString &shownName, const QByteArray &bytes)
{
    QStringList problems;
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype number = 1; number <= lines.size(); ++number) {
        const QByteArray &line = lines.at(number - 1);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const quint8 byte = quint8(line.at(i));
            if (byte < 0x80)
                continue;
            if (const int length = utf8SequenceAt(line, i)) {
                const QByteArray sequence = line.mid(i, length);
                QStringDecoder decoder(QStringConverter::Utf8,
                                       QStringConverter::Flag::ConvertInitialBom);
                const QString character = decoder.decode(sequence);
                problems << QStringLiteral("%1: linha %2: texto em UTF-8 (\"%3\", bytes %4, na "
                                           "coluna %5); o arquivo deve estar em Windows-1252.")
                                .arg(shownName)
                                .arg(number)
                                .arg(character, QString::fromLatin1(sequence.toHex(' ').toUpper()))
                                .arg(i + 1);
                break;
            }
            if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D) {
                problems << QStringLiteral("%1: linha %2: o byte %3 da coluna %4 não existe no "
                                           "Windows-1252.")
                                .arg(shownName)
                                .arg(number)
                                .arg(QString::number(byte, 16).toUpper())
                                .arg(i + 1);
                break;
            }
        }
    }
    return problems;
}
