#pragma once

#include "sicom/LayoutCheck.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// EXPECT_TRUE(fileMatchesLayouts(path, {layoutA, layoutB})): every data line and the closing
// line of a written file have their layout's length, end with CR LF and carry the sequence
// 000001, 000002, ...; the problems found are printed on failure.
inline ::testing::AssertionResult fileMatchesLayouts(const QString &path,
                                                     const QList<RecordLayout> &layouts)
{
    const QStringList problems = LayoutCheck::checkFile(path, layouts);
    if (problems.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << problems.join(QLatin1Char('\n')).toStdString();
}

// The whole content of a file, as bytes; "<sem arquivo>" when it cannot be read.
inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<sem arquivo>");
}
