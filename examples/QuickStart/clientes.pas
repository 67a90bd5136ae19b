//? Clientes
//* Cadastro e consulta dos clientes da loja.
//+ Os códigos começam em 1.
unit Clientes;

interface

type
  TCliente = class
  public
    Nome: string;
    //@ Cria um cliente sem nome.
    constructor Create;
    function Telefone: string;
  end;

//@ Converte o código de um cliente em texto.
//* Devolve uma cadeia vazia para um código menor que 1.
function CodigoEmTexto(Codigo: Integer): string;

implementation

uses SysUtils;

//# loja.clientes
//* Um registro por cliente, com nome e telefone.

constructor TCliente.Create;
begin
  Nome := '';
end;

function TCliente.Telefone: string;
begin
  Result := '';
end;

function CodigoEmTexto(Codigo: Integer): string;
begin
  if Codigo < 1 then
    Result := ''
  else
    Result := IntToStr(Codigo);
end;

//* Um comentário sem bloco acima dele: um comentário órfão.

end.
