# shellcheck shell=bash
# The IRC servers that the tests start, taken from the distribution's packages without installing them: no
# maintainer script runs and no system service appears. Each is unpacked once per version into a folder of its own,
# and a link named after the package leads to the version in use.

server_packages=(ngircd inspircd atheme-services)

#   unpack_servers FOLDER
unpack_servers() {
    local folder=$1 uris line package file name wanted=() scratch
    mkdir -p "$folder"
    # apt names each package's file, version and all, from the lists that the machine has, without fetching it.
    if ! uris=$(apt-get download --print-uris "${server_packages[@]}" 2>&1); then
        echo "Cannot fetch the IRC servers ${server_packages[*]}: $uris" >&2
        exit 1
    fi
    for package in "${server_packages[@]}"; do
        file=''
        while read -r line; do
            line=${line#*\' }
            [[ ${line%% *} != "${package}_"* ]] || file=${line%% *}
        done <<<"$uris"
        if [[ -z $file ]]; then
            echo "Cannot fetch the IRC server $package: apt names no file for it" >&2
            exit 1
        fi
        name=${file%.deb}
        [[ -d $folder/$name && $(readlink "$folder/$package") == "$name" ]] || wanted+=("$package")
    done
    ((${#wanted[@]})) || return 0

    echo "Fetching ${wanted[*]}"
    # A run that is stopped part-way leaves only its scratch folder, which the next run clears.
    rm -rf "$folder"/.fetch-*
    scratch=$(mktemp -d "$folder/.fetch-XXXXXX")
    if ! (cd "$scratch" && apt-get download -q "${wanted[@]}" >download.log 2>&1); then
        echo "Cannot fetch the IRC servers ${wanted[*]}:" >&2
        grep -v '^Get:' "$scratch/download.log" >&2
        rm -rf "$scratch"
        exit 1
    fi
    for file in "$scratch"/*.deb; do
        name=${file##*/}
        name=${name%.deb}
        package=${name%%_*}
        rm -rf "${folder:?}/$name"
        dpkg-deb -x "$file" "$scratch/$name"
        mv "$scratch/$name" "$folder/$name"
        # The link changes in one step, and the versions before it go.
        ln -sfn "$name" "$scratch/$package"
        mv -T "$scratch/$package" "$folder/$package"
        find "$folder" -mindepth 1 -maxdepth 1 -type d -name "${package}_*" ! -name "$name" -exec rm -rf {} +
    done
    rm -rf "$scratch"
}
