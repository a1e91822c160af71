#pragma once

#include <QString>

class RunContext;

// Checks of the entities' court organ codes, shared by the identification files of both
// sub-annexes and by the chart-of-accounts files.

// True when two or more entities share an organ code (TABEMPRESA.CODAUDESP).
bool VerificaOrgaoDuplicado(RunContext &ctx);

// The organ-type check of one entity: logs, for the file being written, an empty organ code, an
// empty organ type, or an organ type other than the one the court's organ list of the
// municipality (TIPO_ORGAO.XML) gives for the organ code. Returns TipoOrgaoFDB unchanged: the
// file carries the entity's own type, right or wrong.
// entidade: the entity code (TABEMPRESA.EMPRESA); CodAudesp: its organ code; TipoOrgaoFDB: its
// organ type (TABEMPRESA.TIPO_TCE).
QString BuscaOrgao(RunContext &ctx, const QString &entidade, const QString &CodAudesp,
                   const QString &TipoOrgaoFDB);
