#include <QApplication>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Test programs that paint (reports) or open windows run inside a QApplication; ctest runs them
// on the offscreen platform.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The embedded engine's lock files go to a folder of this test program (shared with the
    // programs it starts), not beside the first temporary installation a test connects to,
    // which is deleted while the program still runs.
    QTemporaryDir engineLocks;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(engineLocks.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
