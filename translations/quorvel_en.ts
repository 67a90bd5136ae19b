<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AtomicFile</name>
    <message>
        <source>É um link simbólico.</source>
        <translation>It is a symbolic link.</translation>
    </message>
    <message>
        <source>É uma pasta.</source>
        <translation>It is a folder.</translation>
    </message>
</context>
<context>
    <name>BatchMode</name>
    <message>
        <source>A pasta do help já existe: %1. Use --force para reaproveitá-la.</source>
        <translation>The help folder already exists: %1. Use --force to reuse it.</translation>
    </message>
    <message>
        <source>aviso</source>
        <translation>warning</translation>
    </message>
    <message>
        <source>Quorvel: documentação de programas Object Pascal.</source>
        <translation>Quorvel: documentation of Object Pascal programs.</translation>
    </message>
    <message>
        <source>arquivos</source>
        <translation>files</translation>
    </message>
    <message>
        <source>Projetos (.dpr, .lpr, .dpk, .lpi, .lpk, .dproj) ou units (.pas, .pp).</source>
        <translation>Projects (.dpr, .lpr, .dpk, .lpi, .lpk, .dproj) or units (.pas, .pp).</translation>
    </message>
    <message>
        <source>[arquivo...]</source>
        <translation>[file...]</translation>
    </message>
    <message>
        <source>--output, --force e --site-* só valem com --html.</source>
        <translation>--output, --force and --site-* only apply with --html.</translation>
    </message>
    <message>
        <source>--site-style aceita classic ou modern.</source>
        <translation>--site-style takes classic or modern.</translation>
    </message>
    <message>
        <source>--language aceita %1.</source>
        <translation>--language takes %1.</translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>--output precisa do nome de uma pasta.</source>
        <translation>--output needs the name of a folder.</translation>
    </message>
    <message>
        <source>Uso: quorvel [--list] [--check] [--rtf ARQUIVO.rtf] [--html [--output PASTA] [--force] [--site-style classic|modern] [--site-title TÍTULO] [--site-version VERSÃO]] [--order CAMPOS] [--settings ARQUIVO] [--describe none|all] [--encoding auto|windows-1252|utf-8] [--language pt_BR|en] [--verbose] ARQUIVO...</source>
        <translation>Usage: quorvel [--list] [--check] [--rtf FILE.rtf] [--html [--output FOLDER] [--force] [--site-style classic|modern] [--site-title TITLE] [--site-version VERSION]] [--order FIELDS] [--settings FILE] [--describe none|all] [--encoding auto|windows-1252|utf-8] [--language pt_BR|en] [--verbose] FILE...</translation>
    </message>
    <message>
        <source>Ordenação inválida: &quot;%1&quot;. Campos possíveis: %2.</source>
        <translation>Invalid ordering: &quot;%1&quot;. Possible fields: %2.</translation>
    </message>
    <message>
        <source>--describe aceita none ou all.</source>
        <translation>--describe takes none or all.</translation>
    </message>
    <message>
        <source>--encoding aceita auto, windows-1252 ou utf-8.</source>
        <translation>--encoding takes auto, windows-1252 or utf-8.</translation>
    </message>
    <message>
        <source>Lê os arquivos e escreve a tabela de identificadores em JSON.</source>
        <translation>Reads the files and writes the identifier table as JSON.</translation>
    </message>
    <message>
        <source>Lê os arquivos e lista os avisos e as rotinas da interface sem comentário //@ (saída 3 quando há algo a relatar).</source>
        <translation>Reads the files and lists the warnings and the interface routines without a //@ comment (exit status 3 when there is anything to report).</translation>
    </message>
    <message>
        <source>Diz também quais units usadas ficaram fora das pastas do projeto e não foram lidas.</source>
        <translation>Also says which used units lie outside the project&apos;s folders and were not read.</translation>
    </message>
    <message>
        <source>Campos da ordenação, separados por &apos;;&apos; (padrão: %1).</source>
        <translation>Fields of the ordering, separated by &apos;;&apos; (default: %1).</translation>
    </message>
    <message>
        <source>campos</source>
        <translation>fields</translation>
    </message>
    <message>
        <source>Mostra esta ajuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Mostra a versão.</source>
        <translation>Shows the version.</translation>
    </message>
    <message>
        <source>Arquivo de configuração a usar em lugar dos que ficam junto ao programa.</source>
        <translation>Settings file to use instead of the ones beside the program.</translation>
    </message>
    <message>
        <source>arquivo</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Tabelas MySQL: none (padrão) guarda os comentários sem descrição; all descreve todas com os parâmetros da seção conexao (senha em QUORVEL_MYSQL_PASSWORD, se definida).</source>
        <translation>MySQL tables: none (default) keeps the comments without a description; all describes every table with the parameters of the conexao section (password in QUORVEL_MYSQL_PASSWORD, when set).</translation>
    </message>
    <message>
        <source>Como ler as fontes: auto (UTF-8 quando o arquivo inteiro é UTF-8, senão Windows-1252), windows-1252 ou utf-8 (padrão: a opção Codificacao das configurações).</source>
        <translation>How to read the sources: auto (UTF-8 when the whole file is UTF-8, else Windows-1252), windows-1252 or utf-8 (default: the Codificacao setting).</translation>
    </message>
    <message>
        <source>Gera a documentação e a grava neste arquivo .rtf.</source>
        <translation>Builds the documentation and saves it to this .rtf file.</translation>
    </message>
    <message>
        <source>Gera o help em HTML.</source>
        <translation>Builds the HTML help site.</translation>
    </message>
    <message>
        <source>Pasta do help (padrão: a pasta do programa + a opção Pasta das configurações).</source>
        <translation>Folder of the help site (default: the program&apos;s folder + the Pasta setting).</translation>
    </message>
    <message>
        <source>pasta</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Reaproveita a pasta do help quando ela já existe.</source>
        <translation>Reuses the help folder when it already exists.</translation>
    </message>
    <message>
        <source>Estilo do help: classic (quadros) ou modern (HTML5 com busca); padrão: a opção EstiloSite das configurações.</source>
        <translation>Style of the help site: classic (frames) or modern (HTML5 with search); default: the EstiloSite setting.</translation>
    </message>
    <message>
        <source>Título do help moderno.</source>
        <translation>Title of the modern help site.</translation>
    </message>
    <message>
        <source>título</source>
        <translation>title</translation>
    </message>
    <message>
        <source>Versão mostrada no help moderno.</source>
        <translation>Version shown on the modern help site.</translation>
    </message>
    <message>
        <source>versão</source>
        <translation>version</translation>
    </message>
    <message>
        <source>Idioma das mensagens e do help moderno: pt_BR ou en (padrão: a opção Idioma das configurações, senão o idioma do sistema).</source>
        <translation>Language of the messages and of the modern help site: pt_BR or en (default: the Idioma setting, else the system&apos;s language).</translation>
    </message>
    <message>
        <source>Não foi possível escrever a saída: %1</source>
        <translation>Could not write the output: %1</translation>
    </message>
    <message>
        <source>Documentação gravada em %1</source>
        <translation>Documentation saved to %1</translation>
    </message>
    <message>
        <source>Help gravado em %1</source>
        <translation>Help site written to %1</translation>
    </message>
    <message>
        <source>rotina sem documentação: %1</source>
        <translation>routine without documentation: %1</translation>
    </message>
    <message>
        <source>Resumo: </source>
        <translation>Summary: </translation>
    </message>
    <message>
        <source>unit lida</source>
        <translation>unit read</translation>
    </message>
    <message>
        <source>units lidas</source>
        <translation>units read</translation>
    </message>
    <message>
        <source>arquivo de inclusão</source>
        <translation>include file</translation>
    </message>
    <message>
        <source>arquivos de inclusão</source>
        <translation>include files</translation>
    </message>
    <message>
        <source>linha</source>
        <translation>row</translation>
    </message>
    <message>
        <source>linhas</source>
        <translation>rows</translation>
    </message>
    <message>
        <source>rotina</source>
        <translation>routine</translation>
    </message>
    <message>
        <source>rotinas</source>
        <translation>routines</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>helps</source>
        <translation>helps</translation>
    </message>
    <message>
        <source>tabela</source>
        <translation>table</translation>
    </message>
    <message>
        <source>tabelas</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>órfão</source>
        <translation>orphan</translation>
    </message>
    <message>
        <source>órfãos</source>
        <translation>orphans</translation>
    </message>
    <message>
        <source>outra</source>
        <translation>other</translation>
    </message>
    <message>
        <source>outras</source>
        <translation>others</translation>
    </message>
    <message>
        <source>avisos</source>
        <translation>warnings</translation>
    </message>
    <message>
        <source>unit do projeto não lida</source>
        <translation>project unit not read</translation>
    </message>
    <message>
        <source>units do projeto não lidas</source>
        <translation>project units not read</translation>
    </message>
    <message>
        <source>rotina sem documentação</source>
        <translation>routine without documentation</translation>
    </message>
    <message>
        <source>rotinas sem documentação</source>
        <translation>routines without documentation</translation>
    </message>
    <message>
        <source>Units usadas fora das pastas do projeto, não lidas (%1)</source>
        <translation>Used units outside the project&apos;s folders, not read (%1)</translation>
    </message>
</context>
<context>
    <name>ConnectionDialog</name>
    <message>
        <source>Conexão MySQL</source>
        <translation>MySQL Connection</translation>
    </message>
    <message>
        <source>Parâmetro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Confirmar</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Salvar arquivo de ajuda ...</source>
        <translation>Save help file ...</translation>
    </message>
</context>
<context>
    <name>DocumentView</name>
    <message>
        <source>Documentação</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>&amp;Copiar</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Selecionar &amp;tudo</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>ErrorText</name>
    <message>
        <source>Não há memória suficiente para concluir o comando.</source>
        <translation>There is not enough memory to finish the command.</translation>
    </message>
    <message>
        <source>Um erro interno interrompeu o comando. Por favor, avise a equipe Quorvel: %1</source>
        <translation>An internal error stopped the command. Please tell the Quorvel team: %1</translation>
    </message>
</context>
<context>
    <name>FileReading</name>
    <message>
        <source>É uma pasta.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>Não é um arquivo comum.</source>
        <translation>It is not a regular file.</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>  Equipe Quorvel
  e-mail: %1</source>
        <translation>  The Quorvel team
  e-mail: %1</translation>
    </message>
    <message>
        <source>** MENU PRINCIPAL **
  
  NOVO : Reinicializa a tabela de identificadores e aciona o botão abrir.
  
  ABRIR : Abre um diálogo para abrir arquivos (.dpr) ou (.pas)
  
  SALVAR : Salva o texto da documentação em um arquivo (.rtf)
  
  VISUALIZAR : Abre a caixa de texto de documentação.
               ( Botão direito do MOUSE ) : Cria a documentação baseando-
se na tabela de Identificadores.
  
  OCULTAR : Esconde a caixa de texto de documentação e volta a 
exibir a tabela de identificadores.
  
  HTML : Gera um Help do programa em HTML.
  
  OPÇÕES : Abre a janela de opções do programa.
  
  AJUDA : Abre esta janela de ajuda e informações sobre o programa.
  
** OPÇÕES **
  
  Ajuste as opções conforme a sua necessidade e clique em SALVAR
para voltar à tela principal do Quorvel e continuar documentando
o seu sistema.
  
OPÇÕES - Aba Documentação
  
  Nesta aba você escolhe quais tipos de comentários são gravados
na tabela de identificadores.
  
  Comentários Órfãos : comentários que usam &quot;//* &quot; sem um dos
marcadores de tipo &quot;//# &quot;, &quot;//@ &quot; ou &quot;//? &quot; antes deles, e que por
isso ficam sem identificação.
  
  Ajuda Geral : comentários marcados com &quot;//? &quot;.
  
  Tabelas MySQL : comentários marcados com &quot;//# [tabela]&quot;, onde
[tabela] é o nome da tabela no banco de dados MySQL.
  
  Procedures e Functions : comentários marcados com &quot;//@ &quot;.
  
OPÇÕES - Aba de Opções HTML
  
  Nesta aba você informa o nome da aplicação, a versão da
aplicação e o nome da pasta em que o HELP será gerado.
  Obs.: o help é gerado dentro da pasta de onde o programa é
executado.
  Ex.: [pasta Quorvel] + &apos;\&apos; + [Pasta indicada pelo usuário]
  
* Para abrir o Help criado *
  O arquivo &apos;index.htm&apos; da pasta do help é o arquivo principal
do help.
  
OPÇÕES - Aba de Formato HTML
  
  Nesta aba você define a aparência da documentação gerada. Em
cada &quot;Label&quot; de exemplo, o botão esquerdo do mouse muda a cor de
fundo e o botão direito muda a fonte e a sua cor; nos &quot;planos de
fundo&quot; use só o botão esquerdo, que muda a cor.
</source>
        <translation>** MAIN MENU **
  
  NEW : Clears the identifier table and presses the open button.
  
  OPEN : Opens a dialog to open files (.dpr) or (.pas)
  
  SAVE : Saves the documentation text to a file (.rtf)
  
  VIEW : Opens the documentation text box.
               ( Right MOUSE button ) : Builds the documentation from
the identifier table.
  
  HIDE : Hides the documentation text box and shows the identifier
table again.
  
  HTML : Builds an HTML Help site of the program.
  
  OPTIONS : Opens the program&apos;s options window.
  
  HELP : Opens this window of help and information about the program.
  
** OPTIONS **
  
  Set the options as you need them and click SAVE to go back to
Quorvel&apos;s main screen and go on documenting your system.
  
OPTIONS - Documentation tab
  
  On this tab you choose which kinds of comments are stored in
the identifier table.
  
  Orphan Comments : comments that use &quot;//* &quot; without one of the
type markers &quot;//# &quot;, &quot;//@ &quot; or &quot;//? &quot; before them, and so have no
identification.
  
  General Help : comments marked with &quot;//? &quot;.
  
  MySQL Tables : comments marked with &quot;//# [table]&quot;, where [table]
is the name of the table in the MySQL database.
  
  Procedures and Functions : comments marked with &quot;//@ &quot;.
  
OPTIONS - HTML Options tab
  
  On this tab you give the name of the application, the version of
the application and the name of the folder the HELP is built in.
  Note: the help is built inside the folder the program runs
from.
  E.g.: [Quorvel folder] + &apos;\&apos; + [Folder given by the user]
  
* To open the Help built *
  The file &apos;index.htm&apos; of the help folder is the help&apos;s main
file.
  
OPTIONS - HTML Format tab
  
  On this tab you set the look of the documentation built. On
each sample &quot;Label&quot;, the left mouse button changes the background
colour and the right button changes the font and its colour; on the
&quot;backgrounds&quot; use only the left button, which changes the colour.
</translation>
    </message>
    <message>
        <source>** RECURSOS QUORVEL **
  
  [ ESCOLHENDO .dpr OU .pas ]
  
  Ao escolher um arquivo &quot;.pas&quot;, somente aquela unit entra na
documentação. Ao escolher um arquivo &quot;.dpr&quot;, o Quorvel abre e
documenta todas as units a que o projeto faz referência.
  
  [ CRIANDO A DOCUMENTAÇÃO ]
  
  Basta clicar :
  - com o botão direito do mouse no botão &apos;VISUALIZAR&apos; e, em
seguida, no botão salvar, para gravar o help em um arquivo .RTF;
  - no botão &apos;HTML&apos;, para gerar o help nesse formato.
  
  [ ORDEM DE CRIAÇÃO ]
  
  Os campos são ordenados automaticamente pela ordem das colunas
da grade, que você arrasta conforme a necessidade. O texto do HELP
segue a ordem dos registros da tabela de identificadores; por isso,
depois de deixar a tabela na ordem desejada, um clique com o botão
direito em VISUALIZAR atualiza o texto.
</source>
        <translation>** QUORVEL FEATURES **
  
  [ CHOOSING .dpr OR .pas ]
  
  When you choose a &quot;.pas&quot; file, only that unit goes into the
documentation. When you choose a &quot;.dpr&quot; file, Quorvel opens and
documents every unit the project refers to.
  
  [ BUILDING THE DOCUMENTATION ]
  
  Just click :
  - with the right mouse button on the &apos;VIEW&apos; button and then on
the save button, to save the help to an .RTF file;
  - on the &apos;HTML&apos; button, to build the help in that format.
  
  [ ORDER OF BUILDING ]
  
  The fields are sorted automatically by the order of the grid&apos;s
columns, which you drag as you need. The HELP text follows the
order of the identifier table&apos;s records; so, once the table is in
the order you want, a right click on VIEW updates the text.
</translation>
    </message>
    <message>
        <source>** SOBRE O PROGRAMA QUORVEL **
  
  O Quorvel é um utilitário para quem desenvolve programas em
Object Pascal. O seu objetivo é &apos;compilar&apos; os comentários que o
programador coloca no programa e criar com eles um arquivo de
documentação do programa.
  
** COMO UTILIZAR ? **
  
  O programador pode comentar livremente com os marcadores de
comentário comuns da linguagem (comentários de linha e comentários
entre chaves); o programa os ignora, como comentários pessoais do
desenvolvedor. A documentação usa os novos marcadores, que o
programa reconhece.
  
** OS NOVOS IDENTIFICADORES **
  
  &quot;//? [identificador]&quot; marca o comentário que segue como um HELP
geral do programa; [identificador] distingue esta &quot;Ajuda Geral&quot;
de qualquer outra ajuda. Exemplo:
 //? Ajuda Geral
 //* Ajuda do programa Cadastro de Automóveis v2.8
  
  &quot;//@ &quot; documenta uma PROCEDURE ou FUNCTION e deve ficar logo
antes da declaração da rotina. Exemplo:
  //@ Esta procedure lê o conteúdo da tabela X.
  procedure leTabela(X:DataSet);
  
  &quot;//* &quot; continua o comentário anterior (&quot;//? [identificador]&quot;,
&quot;//@ &quot; ou &quot;//# [tabela]&quot;), mas começa um novo parágrafo. Exemplo:
  //@ Esta procedure lê o conteúdo da tabela X.
  //* Passe a sua tabela como parâmetro.
  procedure leTabela(X:DataSet);
  
** DICA **
  Uma linha vazia no editor é ignorada. Para deixar uma linha em
branco no comentário, escreva &quot;//* &quot; seguido do caractere que se
digita com ALT+255. :)
  
  &quot;//+ &quot; continua o parágrafo anterior (&quot;//@ &quot;, &quot;//* &quot; ou &quot;//+ &quot;).
Exemplo:
  //@ Esta procedure lê o conteúdo da tabela X.
  //* Passe a sua tabela como parâmetro,
  //+ ou não funcionará!
  procedure leTabela(X:DataSet);
  Obs.: &quot;//+ &quot; não deve ser usado logo depois de &quot;//# [tabela]&quot; ou
de &quot;//? [identificador]&quot;.
  
** BANCO DE DADOS MySQL com o driver DBX4MySQL **
  
  Com &quot;//# [tabela]&quot;, o texto [tabela] dá o nome de uma tabela do
banco de dados MySQL, e nada mais pode vir nessa linha. Os
comentários sobre a tabela são escritos abaixo dela com &quot;//* &quot; e
&quot;//+ &quot;. Depois dos comentários do programador, o programa insere
a descrição da tabela no formato do comando &apos;describe [tabela]&apos;
do prompt do MySQL.
  Obs.: para descrever a tabela, o programa pede o nome do banco
de dados, o nome do usuário e a senha; informá-los fica a critério
do usuário. O driver DBX4MySQL deve estar configurado para que a
tabela possa ser acessada.
  
** NOTAS FINAIS **
  
  Esperamos que este programa lhe seja útil. Críticas, sugestões,
novas ideias e, dos programadores, colaborações são bem-vindas.
  
%1
  
 *os textos do Help foram gerados com o Quorvel v1.1</source>
        <translation>** ABOUT THE QUORVEL PROGRAM **
  
  Quorvel is a utility for people who write programs in Object
Pascal. Its aim is to &apos;compile&apos; the comments the programmer puts
in the program and to build from them a documentation file of the
program.
  
** HOW TO USE IT ? **
  
  The programmer may comment freely with the language&apos;s usual
comment markers (line comments and comments between braces); the
program ignores them, as the developer&apos;s personal comments. The
documentation uses the new markers, which the program recognises.
  
** THE NEW IDENTIFIERS **
  
  &quot;//? [identifier]&quot; marks the comment that follows as a general
HELP of the program; [identifier] tells this &quot;General Help&quot; apart
from any other help. Example:
 //? General Help
 //* Help of the Car Register program v2.8
  
  &quot;//@ &quot; documents a PROCEDURE or FUNCTION and must stand right
before the routine&apos;s declaration. Example:
  //@ This procedure reads the contents of table X.
  procedure leTabela(X:DataSet);
  
  &quot;//* &quot; continues the comment before it (&quot;//? [identifier]&quot;,
&quot;//@ &quot; or &quot;//# [table]&quot;), but starts a new paragraph. Example:
  //@ This procedure reads the contents of table X.
  //* Pass your table as the parameter.
  procedure leTabela(X:DataSet);
  
** TIP **
  An empty line in the editor is ignored. To leave a blank line in
the comment, write &quot;//* &quot; followed by the character typed with
ALT+255. :)
  
  &quot;//+ &quot; continues the paragraph before it (&quot;//@ &quot;, &quot;//* &quot; or &quot;//+ &quot;).
Example:
  //@ This procedure reads the contents of table X.
  //* Pass your table as the parameter,
  //+ or it will not work!
  procedure leTabela(X:DataSet);
  Note: &quot;//+ &quot; must not be used right after &quot;//# [table]&quot; or
&quot;//? [identifier]&quot;.
  
** MySQL DATABASE with the DBX4MySQL driver **
  
  With &quot;//# [table]&quot;, the text [table] gives the name of a table of
the MySQL database, and nothing else may follow on that line. The
comments about the table are written below it with &quot;//* &quot; and
&quot;//+ &quot;. After the programmer&apos;s comments, the program inserts the
table&apos;s description in the format of the &apos;describe [table]&apos;
command of the MySQL prompt.
  Note: to describe the table, the program asks for the name of the
database, the user name and the password; giving them is up to
the user. The DBX4MySQL driver must be set up so that the table
can be reached.
  
** FINAL NOTES **
  
  We hope this program is useful to you. Criticism, suggestions,
new ideas and, from programmers, contributions are welcome.
  
%1
  
 *the Help texts were generated with Quorvel v1.1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Funcionamento</source>
        <translation>How It Works</translation>
    </message>
    <message>
        <source>Recursos Quorvel</source>
        <translation>Quorvel Features</translation>
    </message>
    <message>
        <source>Sobre o Quorvel</source>
        <translation>About Quorvel</translation>
    </message>
</context>
<context>
    <name>HtmlCommand</name>
    <message>
        <source>Documentação</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Já existe a pasta [%1],<byte value="xd"/><byte value="xd"/>Deseja sobrescrevê-la ?</source>
        <translation>The folder [%1] already exists,<byte value="xd"/><byte value="xd"/>Do you want to overwrite it?</translation>
    </message>
</context>
<context>
    <name>IdentifierTable</name>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Identificador</source>
        <translation>Identifier</translation>
    </message>
    <message>
        <source>Nome Id.</source>
        <translation>Id. Name</translation>
    </message>
    <message>
        <source>Tipo Id.</source>
        <translation>Id. Type</translation>
    </message>
    <message>
        <source>Help Id.</source>
        <translation>Id. Help</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Novo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Salvar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Visualizar</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>O help foi gerado em<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Deseja abri-lo no navegador?</source>
        <translation>The help site was written to<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Do you want to open it in the browser?</translation>
    </message>
    <message>
        <source>&amp;Ocultar</source>
        <translation>&amp;Hide</translation>
    </message>
</context>
<context>
    <name>ModernSite</name>
    <message>
        <source>Ir para o conteúdo</source>
        <translation>Skip to the content</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Índice A–Z</source>
        <translation>A–Z Index</translation>
    </message>
    <message>
        <source>Buscar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Nome ou texto (tecla /)</source>
        <translation>Name or text (key /)</translation>
    </message>
    <message>
        <source>documentação gerada pelo Quorvel</source>
        <translation>documentation generated by Quorvel</translation>
    </message>
    <message>
        <source>Arquivo:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>linha</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Topo</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rotina</source>
        <translation>Routine</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Comentário</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Ajuda geral</source>
        <translation>General help</translation>
    </message>
    <message>
        <source>Procedimentos e funções</source>
        <translation>Procedures and functions</translation>
    </message>
    <message>
        <source>Tabelas MySQL</source>
        <translation>MySQL tables</translation>
    </message>
    <message>
        <source>Comentários</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>Nenhum identificador documentado.</source>
        <translation>No documented identifier.</translation>
    </message>
    <message>
        <source>Letras</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>Digite um nome ou um trecho de texto na caixa de busca. A busca precisa de JavaScript; sem ele, o %1 lista todos os nomes.</source>
        <translation>Type a name or a piece of text in the search box. The search needs JavaScript; without it, the %1 lists every name.</translation>
    </message>
    <message>
        <source>não é uma pasta</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>%1: a pasta já tem arquivos que não são de um site moderno do Quorvel; escolha uma pasta vazia ou nova.</source>
        <translation>%1: the folder already holds files that are not a modern Quorvel site; choose an empty or new folder.</translation>
    </message>
    <message>
        <source>a pasta não pôde ser criada</source>
        <translation>the folder could not be created</translation>
    </message>
    <message>
        <source>a pasta antiga não pôde ser substituída</source>
        <translation>the old folder could not be replaced</translation>
    </message>
    <message>
        <source>a pasta nova não pôde tomar o seu lugar</source>
        <translation>the new folder could not take its place</translation>
    </message>
    <message>
        <source>Resultados da busca</source>
        <translation>Search results</translation>
    </message>
    <message>
        <source>%1 resultado(s) para “%2”:</source>
        <translation>%1 result(s) for “%2”:</translation>
    </message>
    <message>
        <source>Nada encontrado para “%1”.</source>
        <translation>Nothing found for “%1”.</translation>
    </message>
</context>
<context>
    <name>MySqlConnection</name>
    <message>
        <source>erro de banco de dados</source>
        <translation>database error</translation>
    </message>
    <message>
        <source>O driver MySQL do Qt não está instalado.</source>
        <translation>Qt&apos;s MySQL driver is not installed.</translation>
    </message>
    <message>
        <source>Nome de tabela vazio.</source>
        <translation>Empty table name.</translation>
    </message>
    <message>
        <source>O resultado não tem a coluna %1.</source>
        <translation>The result has no column %1.</translation>
    </message>
</context>
<context>
    <name>OpeningCommand</name>
    <message>
        <source>Projeto a ser documentado ...</source>
        <translation>Project to document ...</translation>
    </message>
    <message>
        <source>Nenhum comentário marcado para a documentação foi encontrado. Marque-os com //? (ajuda geral), //@ (rotina), //# (tabela MySQL), //* e //+ (texto); o README explica como, em &quot;Documenting your project&quot;.</source>
        <translation>No comment marked for the documentation was found. Mark them with //? (general help), //@ (routine), //# (MySQL table), //* and //+ (text); the README explains how, in &quot;Documenting your project&quot;.</translation>
    </message>
</context>
<context>
    <name>OpeningProgress</name>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1 de %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>OptionsState</name>
    <message>
        <source>Fundo do Cabeçalho</source>
        <translation>Header Background</translation>
    </message>
    <message>
        <source>Fundo do Menu Principal</source>
        <translation>Main Menu Background</translation>
    </message>
    <message>
        <source>Fundo do Menu da Ajuda</source>
        <translation>Help Menu Background</translation>
    </message>
    <message>
        <source>Fundo Ajuda</source>
        <translation>Help Background</translation>
    </message>
    <message>
        <source>Cabeçalho (Botão esq: FUNDO; Botão dir: FONTE)</source>
        <translation>Header (Left button: BACKGROUND; Right button: FONT)</translation>
    </message>
    <message>
        <source>Título Menu (Botão esq: FUNDO; Botão dir: FONTE)</source>
        <translation>Menu Title (Left button: BACKGROUND; Right button: FONT)</translation>
    </message>
    <message>
        <source>Item Menu (Botão esq: FUNDO; Botão dir: FONTE)</source>
        <translation>Menu Item (Left button: BACKGROUND; Right button: FONT)</translation>
    </message>
    <message>
        <source>Item Menu Ajuda (Botão esq: FUNDO; Botão dir: FONTE)</source>
        <translation>Help Menu Item (Left button: BACKGROUND; Right button: FONT)</translation>
    </message>
    <message>
        <source>Identificador da Ajuda (Botão esq: FUNDO; Botão dir: FONTE)</source>
        <translation>Help Identifier (Left button: BACKGROUND; Right button: FONT)</translation>
    </message>
    <message>
        <source>Ajuda (Botão esq: FUNDO; Botão dir: FONTE)</source>
        <translation>Help (Left button: BACKGROUND; Right button: FONT)</translation>
    </message>
    <message>
        <source>Esta procedure é responsável por...</source>
        <translation>This procedure is responsible for...</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Esta Procedure é responsável por ...</source>
        <translation>This Procedure is responsible for ...</translation>
    </message>
    <message>
        <source>Ajuda</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>OptionsWindow</name>
    <message>
        <source>Documentação</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>Opções HTML</source>
        <translation>HTML Options</translation>
    </message>
    <message>
        <source>Formato HTML</source>
        <translation>HTML Format</translation>
    </message>
    <message>
        <source>Salvar e sair</source>
        <translation>Save and close</translation>
    </message>
    <message>
        <source>Cancela Alterações</source>
        <translation>Cancel Changes</translation>
    </message>
    <message>
        <source>Incluir na Documentação</source>
        <translation>Include in the Documentation</translation>
    </message>
    <message>
        <source>Incluir Comentários Órfãos : &lt;//* &gt;</source>
        <translation>Include Orphan Comments : &lt;//* &gt;</translation>
    </message>
    <message>
        <source>Incluir &quot;Ajuda Geral&quot; : &lt;//? &gt;</source>
        <translation>Include &quot;General Help&quot; : &lt;//? &gt;</translation>
    </message>
    <message>
        <source>Incluir tabelas MySQL : &lt;//# &gt;</source>
        <translation>Include MySQL tables : &lt;//# &gt;</translation>
    </message>
    <message>
        <source>Incluir Procedures e Funções  : &lt;//@ &gt;</source>
        <translation>Include Procedures and Functions  : &lt;//@ &gt;</translation>
    </message>
    <message>
        <source>Codificação das fontes</source>
        <translation>Encoding of the sources</translation>
    </message>
    <message>
        <source>Automática (UTF-8 ou Windows-1252)</source>
        <translation>Automatic (UTF-8 or Windows-1252)</translation>
    </message>
    <message>
        <source>Nome da Aplicação</source>
        <translation>Application Name</translation>
    </message>
    <message>
        <source>Versão da Aplicação</source>
        <translation>Application Version</translation>
    </message>
    <message>
        <source>Pasta p/ criação do Help</source>
        <translation>Folder for the Help site</translation>
    </message>
    <message>
        <source>O help será criado em %1</source>
        <translation>The help site will be written to %1</translation>
    </message>
    <message>
        <source>Estilo do site</source>
        <translation>Site style</translation>
    </message>
    <message>
        <source>Clássico (quadros)</source>
        <translation>Classic (frames)</translation>
    </message>
    <message>
        <source>Moderno (HTML5, busca, modo escuro)</source>
        <translation>Modern (HTML5, search, dark mode)</translation>
    </message>
    <message>
        <source>Páginas em uma coluna, com busca; modo escuro e celular.</source>
        <translation>Pages in one column, with search; dark mode and phones.</translation>
    </message>
    <message>
        <source>Quadros: cabeçalho, menu de units e conteúdo.</source>
        <translation>Frames: header, menu of units and content.</translation>
    </message>
    <message>
        <source>Estilo moderno</source>
        <translation>Modern style</translation>
    </message>
    <message>
        <source>Estilo clássico</source>
        <translation>Classic style</translation>
    </message>
</context>
<context>
    <name>ProjectFiles</name>
    <message>
        <source>um arquivo de projeto não tem DTD</source>
        <translation>a project file has no DTD</translation>
    </message>
    <message>
        <source>Projetos Delphi (*.dpr)</source>
        <translation>Delphi projects (*.dpr)</translation>
    </message>
    <message>
        <source>Units Delphi (*.pas)</source>
        <translation>Delphi units (*.pas)</translation>
    </message>
    <message>
        <source>Todos os projetos (*.dpr *.lpr *.dpk *.lpi *.lpk *.dproj)</source>
        <translation>All projects (*.dpr *.lpr *.dpk *.lpi *.lpk *.dproj)</translation>
    </message>
    <message>
        <source>Todas as units (*.pas *.pp)</source>
        <translation>All units (*.pas *.pp)</translation>
    </message>
    <message>
        <source>%1:%2: projeto malformado: %3</source>
        <translation>%1:%2: malformed project: %3</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>%1: o projeto não indica nenhum arquivo de código que possa ser lido.</source>
        <translation>%1: the project names no source file that can be read.</translation>
    </message>
    <message>
        <source>O arquivo indicado não pôde ser aberto: %1</source>
        <translation>The file named could not be opened: %1</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
</context>
<context>
    <name>QFontDialog</name>
    <message>
        <source>Select Font</source>
        <translation>Select Font</translation>
    </message>
</context>
<context>
    <name>TableDialogue</name>
    <message>
        <source>Erro ao acessar a tabela : [%1]</source>
        <translation>Error accessing the table : [%1]</translation>
    </message>
    <message>
        <source>Foi encontrado um comentário que faz referência<byte value="xd"/>à tabela [%1] de Banco de Dados MySQL;<byte value="xd"/><byte value="xd"/>Deseja informar os dados para a conexão?</source>
        <translation>A comment was found that refers<byte value="xd"/>to the table [%1] of a MySQL database;<byte value="xd"/><byte value="xd"/>Do you want to give the connection details?</translation>
    </message>
    <message>
        <source>Deseja utilizar os mesmos parâmetros de acesso<byte value="xd"/>para a tabela [%1] encontrada?</source>
        <translation>Do you want to use the same access parameters<byte value="xd"/>for the table [%1] found?</translation>
    </message>
    <message>
        <source>Servidor indisponível!</source>
        <translation>Server unavailable!</translation>
    </message>
</context>
<context>
    <name>TableJson</name>
    <message>
        <source>Não foi possível escrever a listagem: %1</source>
        <translation>Could not write the listing: %1</translation>
    </message>
</context>
<context>
    <name>UnitHarvester</name>
    <message>
        <source>O arquivo indicado não pôde ser aberto.</source>
        <translation>The file named could not be opened.</translation>
    </message>
    <message>
        <source>O arquivo não está em UTF-16 válido; o que não pôde ser lido aparece como �.</source>
        <translation>The file is not valid UTF-16; what could not be read shows as �.</translation>
    </message>
    <message>
        <source>O arquivo não está em UTF-8 válido; o que não pôde ser lido aparece como �.</source>
        <translation>The file is not valid UTF-8; what could not be read shows as �.</translation>
    </message>
    <message>
        <source>o arquivo de inclusão %1 inclui a si mesmo, direta ou indiretamente</source>
        <translation>the include file %1 includes itself, directly or indirectly</translation>
    </message>
    <message>
        <source>arquivo de inclusão não encontrado: %1</source>
        <translation>include file not found: %1</translation>
    </message>
    <message>
        <source>Linha (%1): %2<byte value="xd"/><byte value="xd"/>Ignorar avisos de arquivos de inclusão?</source>
        <translation>Line (%1): %2<byte value="xd"/><byte value="xd"/>Ignore warnings about include files?</translation>
    </message>
    <message>
        <source>Foi encontrado um comentário para documentação<byte value="xd"/>sem uma identificação de tipo na linha (%1)</source>
        <translation>A documentation comment was found<byte value="xd"/>without a type marker on line (%1)</translation>
    </message>
    <message>
        <source>Ignorar avisos de comentários não identificados?</source>
        <translation>Ignore warnings about unmarked comments?</translation>
    </message>
    <message>
        <source>O comentário //@ não é seguido de uma rotina, e sim de: %1</source>
        <translation>The //@ comment is not followed by a routine but by: %1</translation>
    </message>
    <message>
        <source>Ignorar avisos de comentários //@ sem rotina?</source>
        <translation>Ignore warnings about //@ comments without a routine?</translation>
    </message>
    <message>
        <source>o fim do arquivo</source>
        <translation>the end of the file</translation>
    </message>
</context>
</TS>
