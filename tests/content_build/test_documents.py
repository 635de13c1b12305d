from fixture import BuildTest


class DocumentsTest(BuildTest):
    def test_repeats_over_tables_and_keeps_letters_as_text(self):
        self.write("a.yaml", """
            for: letter in unique(row.letter for row in pairs)
            let: {rows: ${[row for row in pairs if row.letter == letter]}}
            if: letter != 'O'
            asset: game ${letter}
            type: Game
            scene: ${letter}
            list:
              - first
              - {for: "i, row in enumerate(rows)", each: [${i / 2}, words/${row.word}]}
              - splice: ${table('pairs').extras}
            map: {for: row in rows, ${row.word}: ${{'n': len(row.word)}}}
            extra: {if: len(rows) > 1, each: true}
            """)
        self.write("z.yaml", """
            table: pairs
            extras: [ab]
            rows: [{letter: N, word: no}, {letter: N, word: nut}, {letter: O, word: on}, {letter: Y, word: yes}]
            """)
        self.build()
        self.assertEqual(self.json("game N"), {
            "type": "Game",
            "scene": "N",
            "list": ["first", [0, "words/no"], [0.5, "words/nut"], "ab"],
            "map": {"no": {"n": 2}, "nut": {"n": 3}},
            "extra": True,
        })
        self.assertNotIn("extra", self.json("game Y"))
        self.assertNotIn("game O", self.assets)

    def test_a_use_changes_only_its_own_copy_of_a_fragment(self):
        self.write("a.yaml", """
            - fragment: button
              params: {icon: required, size: 160, half: ${size // 2}}
              body:
                name: Button
                rect: {size: ${size}, position: ${half}}
                components: [Image: {sprite: ${icon}}, use: sounds]
                children: [{name: Label, active: true}]
            - {fragment: sounds, body: [Tap, Hum]}
            - scene: Menu
              objects:
                - use: button
                  with: {icon: back, size: 100}
                  name: Back
                  rect: {anchor: top}
                  components: [Image: {color: red}, Tap: {volume: 1}, Image]
                  children: [{name: Label, active: false}, {name: 7}]
            - {template: ui/plain, use: button, with: {icon: play}}
            """)
        self.build()
        self.assertEqual(self.json("scenes/Menu")["objects"], [{
            "name": "Back",
            "rect": {"size": 100, "position": 50, "anchor": "top"},
            "components": [{"Image": {"sprite": "back", "color": "red"}}, {"Tap": {"volume": 1}}, "Hum", "Image"],
            "children": [{"name": "Label", "active": False}, {"name": "7"}],
        }])
        self.assertEqual(self.json("ui/plain")["components"], [{"Image": {"sprite": "play"}}, "Tap", "Hum"])

    def test_files_add_rows_and_terms_in_order(self):
        self.write("a.yaml", """
            - {extend: Games, order: 2, by: id, rows: [last, shared, {id: 1, games: [y]}], map: {b: 2}}
            - terms: {Yes: [Yes, Sí, Oui, Ja]}
            """)
        self.write("b.yaml", """
            - {extend: Games, order: 1, rows: [shared, {games: [x], id: 1}]}
            - {asset: Games, type: Catalog, rows: [{id: 1, games: [x]}], map: {z: 1}}
            - terms: {No: {German: Nein, English: No, Spanish: No, French: Non}}
            """)
        self.build()
        games = self.json("Games")
        self.assertEqual(games["rows"], [{"id": 1, "games": ["x", "y"]}, "shared", "last"])
        self.assertEqual(list(games["map"]), ["z", "b"])
        terms = self.json("Translations")["terms"]
        self.assertEqual((terms["Yes"]["Spanish"], terms["No"]["German"]), ("Sí", "Nein"))

    def test_a_bad_source_is_reported_with_its_place(self):
        cases = [
            ("scene: A\nobjects: [a, }", 2, "expected"),
            ("asset: A\ntype: T\ntype: U", 3, "twice"),
            ("asset: A\ntype: T\nx: [${nothing}]", 3, "unknown name 'nothing'"),
            ("template: a\nchildren:\n  - use: nothing", 3, "unknown fragment"),
            ("- {fragment: f, params: {a: required}, body: {}}\n- {template: a, use: f}", 2, "needs 'a'"),
            ("- {fragment: f, body: {use: f}}\n- {template: a, use: f}", 1, "uses itself"),
            ("template: a\nchildren:\n  - name: B\n    Image: {}", 4, "no member 'Image'"),
            ("terms:\n  Play: [Play, Jugar, Jouer]", 2, "no German"),
            ("- {asset: A, type: T, map: {a: 1}}\n- {extend: A, map: {a: 2}}", 2, "A.map.a"),
            ("- {extend: Nothing, rows: [1]}", 1, "no asset 'Nothing'"),
            ("- {voice: a, text: one}\n- {voice: a, text: two}", 2, "defined differently"),
            ("voices:\n  a: Hello\n  b: Say {sound:ng}", 3, "cannot say"),
            ("template: ../../escape", 1, "cannot be a key"),
            ("- {picture: a, art: a}", 1, "drawn from itself"),
            ("- {picture: a, svg: <svg width='9' height='9'><g></svg>}", 1, "not well-formed"),
        ]
        for text, line, message in cases:
            with self.subTest(text):
                self.write("bad.yaml", text)
                process = self.run_build()
                self.assertEqual(process.returncode, 1)
                self.assertIn(f"content/bad.yaml:{line}: error:", process.stderr)
                self.assertIn(message, process.stderr)
