# fish completion for velloran-cli: the commands, each command's options,
# files where files go, and for undo the runs that `velloran-cli history`
# lists, each with its row. Installed as
# /usr/share/fish/vendor_completions.d/velloran-cli.fish.

# The runs of the history by their numbers, each described by the rest of
# its row; the header and the notes below the rows begin with no number.
function __velloran_cli_runs
    set -l program (commandline -opc)[1]
    $program history 2>/dev/null | string match -r '^\s*\d+\s.*' |
        string replace -r '^\s*(\d+)\s+' '$1\t' | string replace -ra '\s{2,}' ' '
end

set -l commands rename renumber cache undo history
set -l number_modes '__fish_seen_subcommand_from rename renumber'
set -l runs '__fish_seen_subcommand_from rename renumber cache'

complete -c velloran-cli -f
complete -c velloran-cli -n "not __fish_seen_subcommand_from $commands" -a rename -d 'jede Datei behält die Zahl ihres Namens'
complete -c velloran-cli -n "not __fish_seen_subcommand_from $commands" -a renumber -d 'die Dateien nach ihren Zahlen neu nummerieren'
complete -c velloran-cli -n "not __fish_seen_subcommand_from $commands" -a cache -d 'den Dateien eines Spiele-Caches ihre Namen zurückgeben'
complete -c velloran-cli -n "not __fish_seen_subcommand_from $commands" -a undo -d 'einen Lauf rückgängig machen'
complete -c velloran-cli -n "not __fish_seen_subcommand_from $commands" -a history -d 'die aufgezeichneten Läufe zeigen'

complete -c velloran-cli -n $number_modes -l prefix -x -d 'das neue Präfix vor der Zahl'
complete -c velloran-cli -n $number_modes -l min-length -x -d 'die Mindestlänge der Nummer (Vorgabe 4)'
complete -c velloran-cli -n $number_modes -l last -d 'die letzte Zahl im Namen statt der ersten'
complete -c velloran-cli -n $number_modes -l files-from -r -F -d 'die Pfade aus einer Liste (- ist die Standardeingabe)'
complete -c velloran-cli -n $number_modes -s 0 -l null -d 'die Pfade der Liste sind durch Nullbytes getrennt'

complete -c velloran-cli -n '__fish_seen_subcommand_from cache' -l game-folders -d 'jede Datei in den Ordner des Spiels, den ihre Endung nennt'

complete -c velloran-cli -n $runs -s n -l dry-run -d 'zeigt den Plan und ändert nichts'
complete -c velloran-cli -n $runs -l journal -r -F -d 'zeichnet den Lauf in DATEI auf'
complete -c velloran-cli -n $runs -l no-journal -d 'zeichnet nichts auf'
complete -c velloran-cli -n $runs -l all-or-nothing -d 'alle Dateien umbenennen oder keine'
complete -c velloran-cli -n $runs -F

complete -c velloran-cli -s q -l quiet -d 'keine Protokollzeilen, keine Schlusszeile'
complete -c velloran-cli -s v -l verbose -d 'die Schlusszeile auch ohne Terminal'
complete -c velloran-cli -s h -l help -d 'zeigt die Hilfe'
complete -c velloran-cli -l version -d 'zeigt die Version'

complete -c velloran-cli -n '__fish_seen_subcommand_from undo' -a '(__velloran_cli_runs)' -F
