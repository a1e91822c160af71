#pragma once

// Shared set-up of the tests of "Confirmar": a database where every check passes (two entities,
// the executive's diary closed up to March 2015 and its January submission recorded, one revenue
// account, one expense account with its budget line, one bank account and the cash account), the
// year's folder, the shared-tables folder with a small compatibility table, an output folder,
// and the run's state, observer and error log. A test breaks one thing and looks at the outcome.

#include "TestDatabase.h"
#include "data/DataPacket.h"
#include "sicom/ErrorLog.h"
#include "sicom/FundSourceCompatibility.h"
#include "sicom/PreChecks.h"
#include "sicom/RecordingObserver.h"
#include "sicom/RunState.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

inline QString preCheckBaseFixture()
{
    return QStringLiteral(R"SQL(
INSERT INTO CADCLI (MEXER, COD_MUNIC, CONTATCE, EST, CLNT1)
VALUES (2015, 34, 'S', 'MS', 'PREFEITURA MUNICIPAL DE TESTE');

INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (1, 'PREFEITURA MUNICIPAL', 1, 1, 1, '31.03.2015');
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, COD_UNID, TIPO_TCE, TRAVA)
VALUES (2, 'CAMARA MUNICIPAL', 2, 2, 2, NULL);

INSERT INTO TCE_ENVIO (UF, EMPRESA, ANO, MES, DTENVIO) VALUES ('MS', 1, 2015, 1, '10.02.2015');
/* The executive's diary has its opening entry: a month was closed (the analyser checks it). */
INSERT INTO CONDIA_TCE (SEQUENCIA, UG, DATAE, IE) VALUES (1, 1, '01.01.2015', 0);

INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_MS, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (1, 1, '1112020000', '11120200', 'N', '1', '00', '000');
INSERT INTO RECORC (FICHA, EMPRESA, CODRE, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (1, 1, '1112020000', '1', '00', '000');

INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (10, 1, 'N', '1', '00', '000');
INSERT INTO DESORC (FICHA, EMPRESA, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES (10, 1, '1', '00', '000');

INSERT INTO DESCON (CONTA, EMPRESA, NOME, BANCO, AGENCIA, AGENCIA_XML, CONTA_XML, DV_CONTA_XML,
                    CLASSPI, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES ('1001', 1, 'BANCO DO BRASIL', '001', '1234-5', '1234', '000000012345', '6', '1',
        '1', '00', '000');
INSERT INTO DESCON (CONTA, EMPRESA, NOME, CLASSPI, FONGRUPO, FONCODIGO, VINGRUPO)
VALUES ('1000', 1, 'CAIXA', '3', '1', '00', '000');
)SQL");
}

// The compatibility table of the tests: nature -> accepted (group, especificação, detail).
inline void writeCompatibilityTable(const QString &path)
{
    using Row = std::tuple<const char *, const char *, const char *, const char *>;
    const std::vector<Row> rows{
        {"1112.02.00", "1", "00", "XXX"}, // taxes: any detail of the ordinary resources
        {"1112.02.00", "1", "01", "XXX"},  {"1112.50.01", "1", "00", "XX"},
        {"91118.01.11", "1", "18", "5XX"}, // health: the SUS details only
        {"1721.33.10", "1", "14", "014"},  // education: two details of one source
        {"1721.33.10", "1", "14", "015"},  {"1721.33.10", "1", "05", "002"},
    };
    const QList<DataPacketField> sourceFields{
        {QStringLiteral("FONGRUPO"), QStringLiteral("string"), 2, {}},
        {QStringLiteral("FONCODIGO"), QStringLiteral("string"), 2, {}},
        {QStringLiteral("VINGRUPO"), QStringLiteral("string"), 3, {}},
    };
    DataPacket packet({{QStringLiteral("CODRE"), QStringLiteral("string"), 11, {}},
                       {QStringLiteral("FONTEDADOS"), QStringLiteral("nested"), 0, sourceFields}});
    for (const auto &[codre, group, especificacao, detail] : rows) {
        const QString key = QString::fromUtf8(codre);
        if (packet.rows.isEmpty() || packet.rows.last().value(QStringLiteral("CODRE")) != key) {
            DataPacketRow row;
            row.set(QStringLiteral("CODRE"), key);
            packet.rows.append(row);
        }
        DataPacketRow source;
        source.set(QStringLiteral("FONGRUPO"), QString::fromUtf8(group));
        source.set(QStringLiteral("FONCODIGO"), QString::fromUtf8(especificacao));
        source.set(QStringLiteral("VINGRUPO"), QString::fromUtf8(detail));
        packet.rows.last().nestedRef(QStringLiteral("FONTEDADOS")).append(source);
    }
    packet.save(path);
}

class PreCheckTest : public ::testing::Test
{
protected:
    PreCheckTest() : db(preCheckBaseFixture())
    {
        QDir().mkpath(pastaD());
        QDir().mkpath(pastaTD());
        QDir().mkpath(saida());
        writeCompatibilityTable(pastaTD() + QStringLiteral("/TCEMS_VALIDA_FONTE_REC.XML"));
    }

    QString pastaD() const { return dir.filePath(QStringLiteral("ARQ2015")); }
    QString pastaTD() const { return dir.filePath(QStringLiteral("TABELAS")); }
    QString saida() const { return dir.filePath(QStringLiteral("saida")); }
    QString logPath() const { return dir.filePath(QStringLiteral("dados/LOG_ERROS.XML")); }

    // The window's state for a monthly run of the executive.
    PreChecks::Inputs monthly(const QString &month)
    {
        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = 1;
        inputs.settings.caminho = saida() + QLatin1Char('/');
        inputs.settings.edtOrgao = QStringLiteral("01");
        inputs.settings.edtUnidade = QStringLiteral("01");
        inputs.entityEntry = QStringLiteral("0001 - PREFEITURA MUNICIPAL");
        inputs.monthEntry = month;
        return inputs;
    }
    PreChecks::Inputs planning()
    {
        PreChecks::Inputs inputs;
        inputs.settings.comboTipo = 0;
        inputs.settings.caminho = saida();
        return inputs;
    }

    PreChecks::Result confirm(const PreChecks::Inputs &inputs,
                              PreChecks::DataAdjustments adjustments = {})
    {
        PreChecks checks({db.connection(), pastaD(), pastaTD(), std::move(adjustments)}, state, log,
                         observer);
        return checks.Confirmar(inputs);
    }

    // The log as readable lines: status | topic | item | message | hint.
    std::vector<std::string> entries() const
    {
        std::vector<std::string> lines;
        for (const ErrorLog::Entry &e : log.entries())
            lines.push_back(QStringList{e.status, e.tipoArquivo, e.arquivo, e.descricao, e.resolver}
                                .join(QStringLiteral(" | "))
                                .toStdString());
        return lines;
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const RecordingObserver::Message &m : observer.messages)
            texts << m.title + QStringLiteral(": ") + m.text;
        return texts;
    }

    QTemporaryDir dir;
    TestDatabase db;
    RunState state;
    RecordingObserver observer;
    ErrorLog log{state, observer, logPath(), pastaTD()};
};
