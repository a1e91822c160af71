// Any bytes as a SICOM file under the names of the planning layouts, and as a ZIP archive for
// "validar": problems or SicomError, never a crash, never unbounded memory.
#include "common/SicomError.h"
#include "sicom/SicomFileValidator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    SicomFileValidator validator;
    switch (data[0] % 4) {
    case 0:
        validator.checkFile(QStringLiteral("IDE.TXT"), QStringLiteral("IDE.TXT"), QString(), bytes);
        break;
    case 1:
        validator.checkFile(QStringLiteral("UOC2015.TXT"), QStringLiteral("UOC2015.TXT"),
                            QStringLiteral("PPA_LDO_LOA"), bytes);
        break;
    case 2:
        SicomFileValidator::checkEncoding(QStringLiteral("X.TXT"), bytes);
        break;
    default: {
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PPA_LDO_LOA.zip"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
        file.close();
        try {
            validator.checkPath(path);
        } catch (const SicomError &) {
        }
        break;
    }
    }
    return 0;
}
