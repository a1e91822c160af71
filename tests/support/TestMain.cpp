#include <QCoreApplication>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Test programs run inside a Qt application object (plugins, codecs, event loop for processes).
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The embedded engine's lock files go to a folder of this test program (shared with the
    // programs it starts), not beside the first temporary installation a test connects to,
    // which is deleted while the program still runs.
    QTemporaryDir engineLocks;
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK"))
        qputenv("FIREBIRD_LOCK", QFile::encodeName(engineLocks.path()));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
