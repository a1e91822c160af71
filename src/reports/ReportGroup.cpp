/*
 * byFields joins the fields' texts with a separator character, so two rows share a group only when
 * every field text matches.
 */
#include "reports/ReportGroup.h"

#include "reports/ReportContext.h"

ReportGroup ReportGroup::byFields(const QStringList &fields)
{
    ReportGroup group;
    group.key = [fields](const ReportContext &ctx) {
        QStringList parts;
        for (const QString &field : fields)
            parts << ctx.text(field);
        return parts.join(QChar(0x1f));
    };
    return group;
}
