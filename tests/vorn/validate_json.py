#!/usr/bin/env python3
"""Validates vorn's JSON documents against the schemas vorn ships.

  validate_json.py SCHEMA_DIR < documents

Standard input holds one JSON document per line; each is checked against
the schema of its kind (SCHEMA_DIR/<kind>.schema.json). Prints one line per
invalid document and exits with 1 when there is one, 0 when all are valid.
"""
import json
import pathlib
import sys
import warnings

import jsonschema

warnings.simplefilter("ignore", DeprecationWarning)


def main():
    folder = pathlib.Path(sys.argv[1]).resolve()
    # Each schema is known by its file's URI (the shipped schemas carry no
    # $id: their references are relative to the file, and resolve offline).
    store = {}
    for path in folder.glob("*.schema.json"):
        schema = json.loads(path.read_text())
        schema.setdefault("$id", path.as_uri())
        store[path.as_uri()] = schema
    try:  # jsonschema 4.18 and later resolve through referencing
        import referencing
        import referencing.jsonschema
        registry = referencing.Registry().with_resources(
            (uri, referencing.Resource.from_contents(s, default_specification=referencing.jsonschema.DRAFT202012))
            for uri, s in store.items())
    except ImportError:
        registry = None
    bad = 0
    count = 0
    for n, line in enumerate(sys.stdin, 1):
        if not line.strip():
            continue
        count += 1
        try:
            doc = json.loads(line)
        except ValueError as e:
            print(f"document {n}: not JSON: {e}")
            bad += 1
            continue
        kind = doc.get("kind") if isinstance(doc, dict) else None
        uri = (folder / f"{kind}.schema.json").as_uri()
        if uri not in store:
            print(f"document {n}: no schema for kind {kind!r}")
            bad += 1
            continue
        schema = store[uri]
        cls = jsonschema.validators.validator_for(schema)
        if registry is not None:
            validator = cls(schema, registry=registry)
        else:
            validator = cls(schema, resolver=jsonschema.RefResolver(base_uri=uri, referrer=schema, store=store))
        errors = sorted(validator.iter_errors(doc), key=lambda e: list(e.absolute_path))
        for e in errors[:5]:
            where = "/".join(str(p) for p in e.absolute_path)
            print(f"document {n} ({kind}) at /{where}: {e.message[:300]}")
        if errors:
            bad += 1
    print(f"{count - bad} of {count} documents valid")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
