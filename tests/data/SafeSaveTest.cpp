// Saves of settings files and data packets when the disk refuses the bytes: the previous file
// stays byte for byte, no temporary file is left, and the failure is an error naming the file.
// The refusal is the kernel's own: a file-size limit (RLIMIT_FSIZE) makes write() fail with
// EFBIG past a few bytes, as a full disk fails it with ENOSPC.

#include "common/SafeFile.h"
#include "common/SicomError.h"
#include "data/DataPacket.h"
#include "data/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Returns an empty array for a file that cannot be opened, so a missing file compares as empty.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Files written by this process may not pass `bytes` while the object lives.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the soft limit is lowered, because the default action of that
    // signal ends the process. With the signal ignored, an oversized write fails with an error
    // instead. Only rlim_cur changes; the hard limit keeps its saved value.
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        // setrlimit fails if the soft limit would pass the hard one. The test asserts set() so
        // that it never runs without a limit by mistake.
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    // Restores the saved limit first and then the saved handler, undoing the constructor in
    // reverse order.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    bool set() const { return m_set; }

private:
    // The limits read at construction, restored on destruction.
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};

// 500 rows of non-ASCII text, far past the 512-byte limit used below.
DataPacket bigPacket()
{
    DataPacket packet({{QStringLiteral("CODIGO"), QStringLiteral("string"), 40, {}}});
    for (int i = 0; i < 500; ++i) {
        DataPacketRow row;
        row.set(QStringLiteral("CODIGO"), QStringLiteral("AÇÃO %1").arg(i));
        packet.rows.append(row);
    }
    return packet;
}

TEST(SafeSaveTest, AFailedSaveKeepsThePreviousFileAndLeavesNoTemporary)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &)> save;
    };
    // Every save in the list writes well over 512 bytes: the packet, a 4000-character value, 200
    // keys and 5000 raw bytes. Each one is therefore refused partway.
    const QList<Case> cases{
        {"data packet", [](const QString &path) { bigPacket().save(path); }},
        {"settings key",
         [](const QString &path) {
             IniFile::write(path, QStringLiteral("TFRMGERASICOM"), QStringLiteral("CAMINHO"),
                            QString(4000, QLatin1Char('x')));
         }},
        {"settings keys",
         [](const QString &path) {
             QList<std::pair<QString, QString>> values;
             for (int i = 0; i < 200; ++i)
                 values.append({QStringLiteral("CHAVE%1").arg(i), QStringLiteral("valor")});
             IniFile::write(path, QStringLiteral("TFRMGERASICOM"), values);
         }},
        {"bytes", [](const QString &path) { SafeFile::write(path, QByteArray(5000, 'a')); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("TCEMSPARAM.INI"));
        // 17 + 17 + 14 = 48 bytes, under the limit. They are written before the limit is set, so
        // only the save is refused.
        const QByteArray previous = "[TFRMGERASICOM]\r\nCAMINHO=/saida/\r\nCHECKZIPAR=1\r\n";
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(previous);
        }
        {
            // Scoped so that the limit and the handler are restored before the checks and before
            // the unlimited save below.
            FileSizeLimit limit(512);
            ASSERT_TRUE(limit.set());
            try {
                c.save(path);
                // Reached only if the save hid the refused write.
                ADD_FAILURE() << "the save did not report the refused write";
            } catch (const SicomError &e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("TCEMSPARAM.INI")))
                    << e.message().toStdString();
                // Besides naming the file, the message must say that the previous file was kept.
                EXPECT_TRUE(e.message().contains(QStringLiteral("arquivo anterior foi mantido")))
                    << e.message().toStdString();
            }
        }
        EXPECT_EQ(readBytes(path), previous);
        // Hidden entries are listed too, so a dot-named temporary would also be caught.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("TCEMSPARAM.INI")});

        // Without the limit the same save goes through whole.
        c.save(path);
        // The later save is larger than the 48 original bytes and still leaves only one file in
        // the directory.
        EXPECT_GT(readBytes(path).size(), previous.size());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST(SafeSaveTest, SettingsKeysAreSetTogetherAndOtherLinesKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TCEMSPARAM.INI"));
    // The first write creates the file with section OUTRA. The second adds both TFRMGERASICOM keys
    // in one write.
    IniFile::write(path, QStringLiteral("OUTRA"), QStringLiteral("X"), QStringLiteral("1"));
    IniFile::write(path, QStringLiteral("TFRMGERASICOM"),
                   {{QStringLiteral("CAMINHO"), QStringLiteral("C:\\SICOM\\")},
                    {QStringLiteral("CHECKZIPAR"), QStringLiteral("0")}});
    // Sections are separated by a blank line, every line ends in CRLF, and backslashes are written
    // as they are.
    EXPECT_EQ(readBytes(path),
              "[OUTRA]\r\nX=1\r\n\r\n[TFRMGERASICOM]\r\nCAMINHO=C:\\SICOM\\\r\nCHECKZIPAR=0\r\n");
    // Section and key are matched without regard to case.
    EXPECT_EQ(IniFile::readFrom(readBytes(path), QStringLiteral("tfrmgerasicom"),
                                QStringLiteral("caminho")),
              QStringLiteral("C:\\SICOM\\"));
}

TEST(SafeSaveTest, ALinkIsFollowedAndThePermissionsKept)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("real.xml"));
    const QString link = dir.filePath(QStringLiteral("LOG_ERROS.XML"));
    // The target starts at mode 0600 with a link pointing to it, and the save goes to the link's
    // path.
    SafeFile::write(target, "antes");
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(target, link));
    SafeFile::write(link, "depois");
    // The save goes through the link. The link stays a link, and the target gets the new bytes
    // with its mode unchanged.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), QByteArray("depois"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SafeSaveTest, TemporaryNamesAreRecognised)
{
    qint64 pid = 0;
    // A temporary name for IDE.TXT, checked by its file name alone.
    const QString name =
        QFileInfo(SafeFile::temporaryPath(QStringLiteral("/x/IDE.TXT"))).fileName();
    EXPECT_TRUE(SafeFile::isTemporary(name, &pid)) << name.toStdString();
    // isTemporary returns the process id carried in the name.
    EXPECT_EQ(pid, qint64(::getpid()));
    // The temporary does not keep the target's extension.
    EXPECT_FALSE(name.endsWith(QStringLiteral(".TXT"), Qt::CaseInsensitive));
    // A plain name and two near-forms are not taken for temporaries.
    for (const char *other : {"IDE.TXT", ".IDE.TXT.tmp", "IDE.TXT.12-3.sicom-tmp"})
        EXPECT_FALSE(SafeFile::isTemporary(QString::fromLatin1(other))) << other;
}

} // namespace
