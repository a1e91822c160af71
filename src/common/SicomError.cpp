/*
 * Builds the module's exception, keeping message, detail and throw site apart while what() carries
 * both texts.
 */
#include "common/SicomError.h"

#include <QFileInfo>

// Example: message "Falha" with detail "x.db" gives what() "Falha (x.db)"; an empty detail gives
// just "Falha".
SicomError::SicomError(const QString &message, const QString &detail, std::source_location where)
    : std::runtime_error((detail.isEmpty() ? message : message + QStringLiteral(" (") + detail
                                                           + QStringLiteral(")"))
                             .toStdString()),
      m_message(message), m_detail(detail), m_where(where)
{
}

QString SicomError::where() const
{
    return QStringLiteral("%1:%2")
        .arg(QFileInfo(QString::fromUtf8(m_where.file_name())).fileName())
        .arg(m_where.line());
}
