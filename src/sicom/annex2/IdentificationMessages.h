#pragma once

#include "sicom/CheckMessages.h"
#include "sicom/annex1/IdentificationMessages.h"

#include <QString>

// Texts of the identification files of the monthly submission (IDE, ORGAO, ISI, UOC):
// record-group captions and error-log entries (item, message, hint), verbatim, kept together so
// that they can be found. The municipality and unit-name texts are those of the planning files.
namespace MonthlyIdentificationMessages {

using IdentificationMessages::itemCodigoMunicipio;
using IdentificationMessages::itemNomeUnidade;
using IdentificationMessages::municipioVazio;
using IdentificationMessages::nomeUnidadeVazio;
using IdentificationMessages::resolverMunicipio;

// ---- Record groups (DescrREG) ----------------------------------------------------------------
inline QString grupoIde()
{
    return QStringLiteral("10 – Identificação do Município");
}
inline QString grupoOrgao()
{
    return QStringLiteral("10 – Órgão e Gestor Responsável pela Chave Eletrônica");
}
inline QString grupoGestor()
{
    return QStringLiteral("10 – Gestor Responsável pela Chave Eletrônica");
}
inline QString grupoIsi()
{
    return QStringLiteral("10 – Arquivo das Informações do Sistema de Informática");
}
inline QString grupoUoc()
{
    return QStringLiteral("10 – Arquivo das Unidades Orçamentárias");
}
inline QString grupoResponsaveis()
{
    return QStringLiteral("11 a 14 – Responsáveis pela Unidade Orçamentária");
}

// ---- ORGAO: the entity ----------------------------------------------------------------------
inline QString itemOrgaoEntidade()
{
    return QStringLiteral("Orgão da Entidade");
}
inline QString orgaoInexistente(const QString &empresa)
{
    return QStringLiteral("Não existe cadastro de Orgão da entidade ") + empresa;
}
inline QString resolverEntidade()
{
    return QStringLiteral("SICOM > Configurações > Entidade ");
}
inline QString itemCnpjEntidade()
{
    return QStringLiteral("CNPJ da Entidade");
}
inline QString cnpjEntidadeVazio(const QString &descOrgao)
{
    return QStringLiteral("O número do CNPJ da entidade ") + descOrgao +
           QStringLiteral(" não pode ser vazio");
}
inline QString resolverCnpjEntidade()
{
    return QStringLiteral("SICOM > Configurações > Entidade > Aba Dados Entidade > Campo CNPJ ");
}

// ---- ORGAO: the manager ---------------------------------------------------------------------
inline QString itemResponsaveis()
{
    return QStringLiteral("Responsaveis");
}
inline QString empresaOrgao(const QString &empresa, const QString &codOrgao)
{
    return QStringLiteral(" Empresa/Orgão: ") + empresa + QLatin1Char('/') + codOrgao;
}
inline QString gestorInexistente(const QString &empresa, const QString &codOrgao)
{
    return QStringLiteral("Nenhum Responsavel Gestor foi cadastrado.") +
           empresaOrgao(empresa, codOrgao);
}
inline QString resolverResponsaveisConfiguracoes()
{
    return QStringLiteral("SICOM > Configurações > Responsáveis");
}
// An empty field of the manager: "<texto> esta sem preenchimento. Empresa/Orgão: 1/01".
inline QString gestorCampoVazio(const QString &texto, const QString &empresa,
                                const QString &codOrgao)
{
    return texto + QStringLiteral(" esta sem preenchimento.") + empresaOrgao(empresa, codOrgao);
}
inline QString resolverGestor()
{
    return QStringLiteral("SICOM > Configurações > Responsáveis > Procure por Gestor.");
}

// ---- UOC: responsible persons ----------------------------------------------------------------
// "Código da Empresa/Responsável: <entity>/<code>"
inline QString empresaResponsavel(const QString &empresa, const QString &codigo)
{
    return QStringLiteral(" Código da Empresa/Responsável: ") + empresa + QLatin1Char('/') + codigo;
}
inline QString resolverCadastro()
{
    return QStringLiteral("SICOM > Cadastro > Responsáveis");
}
// "SICOM > Cadastro > Responsáveis > Procure por <tipo>" followed by `campo` (" > CPF.").
inline QString resolverProcure(const QString &tipo, const QString &campo)
{
    return resolverCadastro() + QStringLiteral(" > Procure por ") + tipo + campo;
}
inline QString itemRegistroDuplicado()
{
    return QStringLiteral("Registro Duplicado");
}
inline QString registroDuplicado(const QString &tipo, const QString &empresa)
{
    return QStringLiteral("Existe mais de 1 ") + tipo + QStringLiteral(" cadastrado. Empresa: ") +
           empresa;
}
// "<campo> do <tipo> esta sem preenchimento. Código da Empresa/Responsável: 1/7"
inline QString campoVazio(const QString &campo, const QString &tipo, const QString &empresa,
                          const QString &codigo)
{
    return campo + QStringLiteral(" do ") + tipo + QStringLiteral(" esta sem preenchimento.") +
           empresaResponsavel(empresa, codigo);
}
inline QString cpfInvalido(const QString &tipo, const QString &empresa, const QString &codigo)
{
    return QStringLiteral("CPF do ") + tipo + QStringLiteral(" esta inválido.") +
           empresaResponsavel(empresa, codigo);
}

inline QString itemMandato()
{
    return QStringLiteral("Data Inicio/Fim de Mandato");
}
// "A Data Inicio ou Fim de Mandato do <quem> esta sem preenchimento. ..."
inline QString mandatoVazio(const QString &quem, const QString &empresa, const QString &codigo)
{
    return QStringLiteral("A Data Inicio ou Fim de Mandato do ") + quem +
           QStringLiteral(" esta sem preenchimento.") + empresaResponsavel(empresa, codigo);
}
// "SICOM > Cadastro > Responsáveis > Procure por <quem> > Campo Data Inicio ou Fim de Mandato."
inline QString resolverMandato(const QString &quem)
{
    return resolverProcure(quem, QStringLiteral(" > Campo Data Inicio ou Fim de Mandato."));
}

inline QString itemNumeroCrc()
{
    return QStringLiteral("Numero do CRC");
}
inline QString crcInvalido(const QString &tipo, const QString &empresa, const QString &codigo)
{
    return QStringLiteral("Numero do CRC do ") + tipo +
           QStringLiteral(" com caracteres inválidos (Necessário somente Numeros).") +
           empresaResponsavel(empresa, codigo);
}
inline QString itemUfCrc()
{
    return QStringLiteral("UF do CRC");
}
inline QString itemSituacaoCargo()
{
    return QStringLiteral("Situação do Cargo");
}
inline QString itemCnpjTerceirizada()
{
    return QStringLiteral("CNPJ da Empresa Terceirizada");
}
// "CNPJ da empresa terceirizada do <quem> com preenchimento obrigatório. ..."
inline QString cnpjTerceirizadaVazio(const QString &quem, const QString &empresa,
                                     const QString &codigo)
{
    return QStringLiteral("CNPJ da empresa terceirizada do ") + quem +
           QStringLiteral(" com preenchimento obrigatório.") + empresaResponsavel(empresa, codigo);
}
inline QString resolverCnpjTerceirizada(const QString &quem)
{
    return resolverProcure(quem, QStringLiteral(" > Campo CNPJ da Empresa Terceirizada."));
}

// A kind of responsible person missing for the unit. The accountant's, internal control's and
// legal department's texts have no blank before "Empresa", as the court's users know them.
inline QString itemOrdenadorGestor()
{
    return QStringLiteral("Ordenador/Gestor");
}
inline QString ordenadorGestorInexistente(const QString &empresa)
{
    return QStringLiteral("Responsavel Ordenador/Gestor não foi cadastrado. Empresa: ") + empresa;
}
inline QString itemContador()
{
    return QStringLiteral("Contador");
}
inline QString contadorInexistente(const QString &empresa)
{
    return QStringLiteral("Responsavel Contador não foi cadastrado.Empresa: ") + empresa;
}
inline QString itemControleInterno()
{
    return QStringLiteral("Controle Interno");
}
inline QString controleInternoInexistente(const QString &empresa)
{
    return QStringLiteral("Responsavel Controle Interno não foi cadastrado.Empresa: ") + empresa;
}
inline QString itemSetorJuridico()
{
    return QStringLiteral("Setor Juridico");
}
inline QString setorJuridicoInexistente(const QString &empresa)
{
    return QStringLiteral("Responsavel Setor Juridico não foi cadastrado.Empresa: ") + empresa;
}
inline QString nenhumResponsavel(const QString &empresa)
{
    return QStringLiteral("Nenhum Responsavel foi cadastrado. Empresa: ") + empresa;
}

// ---- UOC: the unit ---------------------------------------------------------------------------
inline QString itemUnidades()
{
    return QStringLiteral("Unidades Orçamentárias");
}
// A blank at the end, as the court's users know the text.
inline QString unidadeSemPlanejamento()
{
    return QStringLiteral("Nenhuma Unidade orçamentária foi Encontrada com cadastro de PPA/LDO. ");
}
inline QString resolverPlanejamento()
{
    return QStringLiteral("PPA/LDO > Programas PPA e LDO");
}
inline QString orgaoDaUnidadeVazio(const QString &descUnid)
{
    return QStringLiteral("O código do órgão da unidade ") + descUnid +
           QStringLiteral(" não pode ser vazio");
}

} // namespace MonthlyIdentificationMessages
