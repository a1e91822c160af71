#pragma once

// Set-up of the identification-file tests: the database of fixtures/identificacao.sql, the
// court's organ list of the municipality in the year's folder, and an empty shared-tables
// folder of the test's own.

#include "FileRoutineFixture.h"

class IdentificationTest : public FileRoutineFixture
{
protected:
    IdentificationTest()
        : FileRoutineFixture(QStringLiteral("annex1/fixtures/identificacao.sql"),
                             QStringLiteral("annex1/expected"), false)
    {
        // Kept in mixed case, as the entity register may have saved it.
        QFile::copy(QStringLiteral(SICOM_TESTS_DIR "/annex1/fixtures/Tipo_Orgao.xml"),
                    pastaD() + QStringLiteral("/Tipo_Orgao.xml"));
    }
};
