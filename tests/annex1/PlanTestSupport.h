#pragma once

// Set-up of the multi-year plan and budget file tests: the database of fixtures/plano.sql and
// the court's code lists of db/reference as the shared-tables folder.

#include "FileRoutineFixture.h"

#include "data/Sql.h"

class PlanFilesTest : public FileRoutineFixture
{
protected:
    PlanFilesTest()
        : FileRoutineFixture(QStringLiteral("annex1/fixtures/plano.sql"),
                             QStringLiteral("annex1/expected"), true)
    {}
};
