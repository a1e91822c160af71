#include "cli/CliCommon.h"

#include "data/Settings.h"

namespace Cli {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

QString takeOption(QStringList &args, const QString &name)
{
    const QString flag = QStringLiteral("--") + name;
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == flag && i + 1 < args.size()) {
            const QString value = args.at(i + 1);
            args.remove(i, 2);
            return value;
        }
        if (args.at(i).startsWith(flag + QLatin1Char('='))) {
            const QString value = args.at(i).mid(flag.size() + 1);
            args.removeAt(i);
            return value;
        }
    }
    return QString();
}

bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(QStringLiteral("--") + name) > 0;
}

Settings settingsFrom(QStringList &args)
{
    return Settings::locate(takeOption(args, QStringLiteral("ini")));
}

} // namespace Cli
